#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brannock {

/// The networks to try for one kind of ad, in order, and how far down them the loading has come. No more entries are
/// tried than the configuration has networks.
class Waterfall {
public:
    /// `kindName` is for the log: "Banner", "Interstitial", "Video". The names are taken as they stand, blanks and all.
    explicit Waterfall(std::string kindName, std::string_view names = {}, size_t networks = 0);

    const std::string& Kind() const { return kind; }
    size_t Index() const { return index; }
    size_t Length() const { return entries.size(); }
    bool IsUsable() const { return index < networkCount && index < entries.size(); }
    /// The current entry; empty once the list has run out.
    std::string Current() const { return IsUsable() ? entries[index] : std::string(); }
    /// Says, for the log, which bound the index has passed.
    std::string PassedBound() const;

    /// Moves to the next entry and tells whether that one is usable.
    bool Advance();
    void Reset() { index = 0; }

private:
    std::string kind;
    std::vector<std::string> entries;
    size_t networkCount = 0;
    size_t index = 0;
};

} // namespace Brannock
