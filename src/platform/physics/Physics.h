#pragma once

#include "platform/objects/Object.h"

#include <optional>
#include <string_view>
#include <vector>

/// An upright box that point queries and triggers can hit while it is active and enabled. A trigger tells the
/// components of its object through `OnContact` of each plain box it enters: once, in order of travel, however far
/// it moved in a step. Where it is put between being switched on and the next step does not count as travel.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Vec2 boxSize, bool trigger = false) : size(boxSize), isTrigger(trigger) {}

    /// In the object's own space.
    Vec2 size;
    Vec2 offset{0};
    const bool isTrigger;

    Rect WorldBounds() const;

private:
    friend class ContactFinder;

    void OnActivate() override;
    void OnDeactivate() override;

    std::optional<Vec2> lastCenter;
    std::vector<Ref<BoxCollider>> touching;
};

namespace Physics {

/// The object with this tag whose box holds a world point, the nearest if several do; empty when none does.
Ref<Object> ObjectAt(Vec2 point, std::string_view tag);

/// Called by the engine before and after the tweens of a fixed step.
void BeginStep();
void ReportContacts();

} // namespace Physics
