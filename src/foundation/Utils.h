#pragma once

#include "board/model/level/Enums.h"
#include "platform/objects/Object.h"

#include <string_view>
#include <typeinfo>
#include <vector>

/// Questions about colours, layers, goals and pieces. Those that take a piece accept an empty one.
namespace Utils {

constexpr bool isBossCandy(CandyColor candyColor) {
    return candyColor >= CandyColor::BossItem_Crocodile && candyColor <= CandyColor::BossItem_Beaver;
}
/// Whether the layer is kept in a cell's upper slot.
constexpr bool IsAboveElement(ElementType type) { return type >= ElementType::Ice && type <= ElementType::TeddyX1; }
/// False for a striped, wrapped, monkey or counter-bomb candy; true for any other piece, candy or not.
bool isSingleCandyColor(Ref<Object> tile);
/// A plain candy or counter bomb of one of the six colours.
bool isCandyColorWithoutBossItem(Ref<Object> tile);
void MarkExplodeBySpecial(Ref<Object> tile);
/// Whether the goal has a panel of its own on the display. It may be null.
bool IsSpecialGoal(const Goal* goal);
/// Width and height in cells.
Vec2i GetTeddySize(TeddySize size);
void DestroyAllChild(Ref<Object> parent);

} // namespace Utils

namespace CheckTypeUtils {

/// Whether the object's `T` is of that very class and not of one derived from it.
template <class T> bool isSeftComponent(Ref<Object> object) {
    const T* component = object ? object->Get<T>().Get() : nullptr;
    return component && typeid(*component) == typeid(T);
}

} // namespace CheckTypeUtils

namespace SelectTypeExtension {

/// The `T` of each object that has one, in order.
template <class T> std::vector<Ref<T>> GetComponents(const std::vector<Ref<Object>>& tiles) {
    std::vector<Ref<T>> found;
    for (const Ref<Object> tile : tiles) {
        if (const Ref<T> component = tile ? tile->Get<T>() : nullptr) found.push_back(component);
    }
    return found;
}

} // namespace SelectTypeExtension

namespace ExtensionUtil {

void ResetTransform(Ref<Component> component);
/// The first direct child with this tag, or empty.
Ref<Object> GetChildWithTag(Ref<Object> parent, std::string_view tag);

} // namespace ExtensionUtil
