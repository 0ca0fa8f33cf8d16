#include "services/Versions.h"

#include "platform/Engine.h"
#include "platform/services/Services.h"

#include <charconv>

namespace Versions {
namespace {

/// The numbers of a text such as "1.10.2", less the zeros at its end; none for any other text.
std::optional<std::vector<uint64_t>> DottedNumbers(std::string_view text) {
    std::vector<uint64_t> numbers;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data();;) {
        const auto [after, error] = std::from_chars(next, end, numbers.emplace_back());
        if (error != std::errc() || (after != end && *after != '.')) return {};
        if (after == end) break;
        next = after + 1;
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

} // namespace

bool IsNewer(std::string_view version, std::string_view than) {
    const auto numbers = DottedNumbers(version);
    const auto otherNumbers = DottedNumbers(than);
    return numbers && otherNumbers ? *numbers > *otherNumbers : version > than;
}

bool IsNewerThanApp(std::string_view version) { return IsNewer(version, App::GetServices().Settings().version); }

} // namespace Versions
