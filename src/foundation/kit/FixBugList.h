/*
 * Wraps a vector of object references with a checked index and searches by a test. `Find` relies
 * on `FindIndex`, so a miss gives an empty reference instead of the exception that a bad index
 * raises.
 */
#pragma once

#include "foundation/Forward.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

/// A list of scene objects whose index is checked.
class FixBugList {
public:
    using Test = std::function<bool(Ref<Object>)>;

    // Only reserves room: `Count()` is still 0, and index 0 throws until something is added.
    explicit FixBugList(int capacity) { objects.reserve(capacity); }

    std::vector<Ref<Object>> objects;

    // With three objects, 0 to 2 are accepted while -1 and 3 throw. The result refers into the
    // vector, so an `Add` that outgrows the capacity leaves it dangling.
    Ref<Object>& operator[](int index) {
        if (index < 0 || index >= Count()) throw std::runtime_error("Out Range");
        return objects[index];
    }
    void Add(Ref<Object> object) { objects.push_back(object); }
    void Clear() { objects.clear(); }
    int Count() const { return static_cast<int>(objects.size()); }

    /// -1 when none passes the test.
    int FindIndex(const Test& test) const {
        const auto found = std::ranges::find_if(objects, test);
        return found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
    }
    Ref<Object> Find(const Test& test) const {
        const int index = FindIndex(test);
        return index < 0 ? Ref<Object>() : objects[index];
    }
    // Builds a new list in the same order, empty when nothing passes.
    std::vector<Ref<Object>> FindAll(const Test& test) const {
        std::vector<Ref<Object>> found;
        std::ranges::copy_if(objects, std::back_inserter(found), test);
        return found;
    }

    auto begin() const { return objects.begin(); }
    auto end() const { return objects.end(); }
};
