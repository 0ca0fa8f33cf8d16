#include "platform/ui/Layout.h"

#include "platform/core/PerGame.h"
#include "platform/ui/Ui.h"

namespace {

PerGame<std::vector<Ref<LayoutGroup>>> activeGroups;

bool TakesRoom(const Object& child) { return child.IsActive() && !child.IsDoomed(); }

} // namespace

void LayoutGroup::Arrange() {
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    float length = 2 * padding - spacing;
    for (const auto& child : object->ChildList()) {
        if (TakesRoom(*child)) length += child->Size()[axis] + spacing;
    }
    if (fitToChildren) {
        Vec2 size = object->Size();
        size[axis] = length;
        object->SetSize(size);
    }

    const Rect room = object->LocalRect();
    float used = padding + (room.Size()[axis] - length) * alignment;
    for (const auto& child : object->ChildList()) {
        if (!TakesRoom(*child)) continue;
        const Rect rect = child->LocalRect();
        Vec2 position = room.Center() - rect.Center();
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
