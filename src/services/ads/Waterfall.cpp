/*
 * Splits a comma-separated list and steps an index along it, limited by both the entries and the
 * configured networks.
 */
#include "services/ads/Waterfall.h"

#include "foundation/kit/Debug.h"

#include <fmt/format.h>

namespace Brannock {

// Starts with one empty entry so that back() is valid for the first letter. "A,,B" gives "A", ""
// and "B".
Waterfall::Waterfall(std::string kindName, std::string_view names, size_t networks)
    : kind(std::move(kindName)), entries(1), networkCount(networks) {
    for (const char letter : names) {
        if (letter == ',') {
            entries.emplace_back();
        } else {
            entries.back() += letter;
        }
    }
}

std::string Waterfall::PassedBound() const {
    // The network count is tested first: with three entries, two networks and index 2, the text
    // names adNetworks.
    return fmt::format("index{} >= {}.Length", kind, index >= networkCount ? "adNetworks" : "priority" + kind);
}

bool Waterfall::Advance() {
    ++index;
    // The banner's loader gives back nothing, so its line ends at "Return".
    if (!IsUsable()) DEBUG::Log("AdsGameManager", PassedBound() + (kind == "Banner" ? " Return" : " Return false"));
    return IsUsable();
}

} // namespace Brannock
