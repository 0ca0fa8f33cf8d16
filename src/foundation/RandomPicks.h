#pragma once

#include "foundation/Forward.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace ExtensionUtil {

template <class T> T PickARandom(const std::vector<T>& list) {
    if (list.empty()) throw std::runtime_error("The list get random need count > 0");
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

template <class T, size_t Count> T PickARandom(const std::array<T, Count>& array) {
    if (array.empty()) throw std::runtime_error("The array get random need count > 0");
    return array[Random::Range(0, static_cast<int>(Count))];
}

/// `number` different elements in the order drawn, or all of them when there are fewer.
template <class T> std::vector<T> PickSomeRandoms(std::vector<T> list, int number) {
    if (number > std::ssize(list)) Log::Warning("Please input number < list count");
    std::vector<T> picked;
    while (std::ssize(picked) < number && !list.empty()) {
        const auto drawn = list.begin() + Random::Range(0, static_cast<int>(list.size()));
        picked.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return picked;
}

} // namespace ExtensionUtil

namespace Utils {

/// A copy in random order.
template <class T> std::vector<T> TronList(const std::vector<T>& source) {
    return ExtensionUtil::PickSomeRandoms(source, static_cast<int>(source.size()));
}

inline std::vector<int> GetListRandomIndex6Candy() { return TronList(std::vector{0, 1, 2, 3, 4, 5}); }

} // namespace Utils

namespace Cordale::Core::ListShuffle {

/// The shuffle's own generator, seeded from the game's when it is first used.
RandomSource& Generator();

template <class T> void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[Generator().Range(0, count)], list[count - 1]);
    }
}

} // namespace Cordale::Core::ListShuffle

namespace ListExtension {

template <class T> bool isNullOrEmpty(const std::vector<T>& items) { return items.empty(); }

template <class T> T GetLast(const std::vector<T>& items) {
    if (items.empty()) throw std::runtime_error("List NULl oR empty");
    return items.back();
}

} // namespace ListExtension
