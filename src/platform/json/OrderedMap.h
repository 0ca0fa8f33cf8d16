#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

/// A map that keeps its entries in the order they were added, and so in the order of its JSON text. Finding and
/// adding take the same time however many entries it holds; removing one moves those after it.
template <class Key, class Value> class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    /// The values may change in place; the keys must not.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto find(const Key& key) const {
        const auto found = places.find(key);
        return found == places.end() ? end() : begin() + static_cast<std::ptrdiff_t>(found->second);
    }

    void insert_or_assign(Key key, Value value) {
        const auto [found, isNew] = places.try_emplace(key, entries.size());
        if (isNew) {
            entries.emplace_back(std::move(key), std::move(value));
        } else {
            entries[found->second].second = std::move(value);
        }
    }
    void erase(const Key& key) {
        const auto found = places.find(key);
        if (found == places.end()) return;
        const size_t place = found->second;
        places.erase(found);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(place));
        for (auto& [_, later] : places) later -= later > place ? 1 : 0;
    }
    /// Removes every entry that `remove` picks, in one pass however many they are.
    template <class Pick> void erase_if(Pick remove) {
        std::erase_if(entries, [&remove](const auto& entry) { return remove(entry.first); });
        places.clear();
        for (size_t place = 0; place < entries.size(); ++place) places.emplace(entries[place].first, place);
    }

private:
    std::vector<std::pair<Key, Value>> entries;
    /// Where each key stands in `entries`.
    std::unordered_map<Key, size_t> places;
};
