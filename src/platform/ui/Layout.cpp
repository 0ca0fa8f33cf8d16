/*
 * Places the children of active layout groups in a row or a column. A group joins activeGroups
 * when activated and leaves it when deactivated, and ArrangeLayouts goes through that list.
 * Arrange first measures the children, then places them, and skips the same ones both times.
 */
#include "platform/ui/Layout.h"

#include "platform/core/PerGame.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace {

PerGame<std::vector<Ref<LayoutGroup>>> activeGroups;

bool TakesRoom(const Object& child) { return child.IsActive() && !child.IsDoomed(); }

} // namespace

void LayoutGroup::Arrange() {
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    // Starts one spacing short, since three children have two gaps: padding 10 and spacing 5 give
    // 15 here and 30 after the loop.
    float gaps = 2 * padding - spacing;
    float children = 0;
    for (const auto& child : object->ChildList()) {
        if (!TakesRoom(*child)) continue;
        gaps += spacing;
        children += child->Size()[axis];
    }
    if (fitToChildren) {
        Vec2 size = object->Size();
        size[axis] = gaps + children;
        object->SetSize(size);
    }

    const Rect room = object->LocalRect();
    const float roomForChildren = room.Size()[axis] - gaps;
    // Children 300 long with room for 240 get a scale of 0.8.
    const float scale = shrinkToFit && children > roomForChildren ? std::max(roomForChildren, 0.f) / children : 1;
    float used = padding + (room.Size()[axis] - gaps - children * scale) * alignment;
    for (const auto& child : object->ChildList()) {
        if (!TakesRoom(*child)) continue;
        if (shrinkToFit) child->SetScale(scale);
        const Rect rect{child->LocalRect().min * scale, child->LocalRect().max * scale};
        Vec2 position = room.Center() - rect.Center();
        // Columns start from max.y and go down, because y grows upwards.
        position[axis] = axis == 0 ? room.min.x + used - rect.min.x : room.max.y - used - rect.max.y;
        child->SetLocalPosition(position);
        used += rect.Size()[axis] + spacing;
    }
}

void LayoutGroup::OnActivate() {
    activeGroups->emplace_back(this);
    Arrange();
}

void LayoutGroup::OnDeactivate() { std::erase(*activeGroups, Ref<LayoutGroup>(this)); }

void Ui::ArrangeLayouts() {
    for (const auto group : *activeGroups) group->Arrange();
}
