/*
 * Logs a notice for each dropped value and, if there was at least one, has the whole text copied
 * aside.
 */
#include "platform/storage/DroppedValues.h"

#include "platform/core/Log.h"
#include "platform/core/PerGame.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <functional>
#include <set>
#include <utility>

namespace DroppedValues {
namespace {

/// The texts copied aside in this game, by name and by a digest of their bytes.
PerGame<std::set<std::pair<std::string, size_t>>> copied;

void CopyAside(const std::filesystem::path& name, std::string_view text) {
    // The pair is entered before the copy is tried, so a failed copy is not tried again in this
    // game. A changed text under the same name has another digest and gets its own copy.
    if (!copied->emplace(name.string(), std::hash<std::string_view>()(text)).second) return;
    const auto aside = Files::KeepAside(name, text);
    Log::Notice(fmt::format("{}: the other values are kept{}", name.string(),
                            aside ? ", and the text as it was is kept as " + aside->string()
                                  : "; the text as it was could not be copied aside"));
}

} // namespace

void Report(const std::filesystem::path& name, std::optional<std::string_view> text,
            std::span<const std::string> faults) {
    for (const std::string& fault : faults) Log::Notice(fault);
    if (text && !faults.empty()) CopyAside(name, *text);
}

} // namespace DroppedValues
