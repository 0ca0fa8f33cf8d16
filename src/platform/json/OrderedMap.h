#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// A small map that keeps its entries in the order they were added, and so in the order of its JSON text.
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
    auto find(const Key& key) const { return std::find_if(begin(), end(), Has(key)); }

    void insert_or_assign(Key key, Value value) {
        const auto found = std::find_if(entries.begin(), entries.end(), Has(key));
        if (found == entries.end()) {
            entries.emplace_back(std::move(key), std::move(value));
        } else {
            found->second = std::move(value);
        }
    }
    void erase(const Key& key) { std::erase_if(entries, Has(key)); }

private:
    static auto Has(const Key& key) {
        return [&key](const std::pair<Key, Value>& entry) { return entry.first == key; };
    }

    std::vector<std::pair<Key, Value>> entries;
};
