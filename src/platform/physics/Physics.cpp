/*
 * Finds which boxes a point or a moving trigger meets. Active colliders register themselves in one
 * of two per-game lists. BeginStep gives newly activated triggers a starting centre, and
 * ReportContacts sweeps each trigger in a straight line from its last centre to its present one,
 * then tells the contacts in order. Plain boxes are taken where they stand at the end of the step.
 */
#include "platform/physics/Physics.h"

#include "platform/core/PerGame.h"
#include "platform/objects/Lifecycle.h"

#include <algorithm>
#include <limits>

namespace {

using Boxes = std::vector<Ref<BoxCollider>>;
PerGame<Boxes> plainBoxes;
PerGame<Boxes> triggers;

/// The share of the way from `from` to `to` at which a point enters `area`; none when it misses.
std::optional<float> EntryShare(Vec2 from, Vec2 to, const Rect& area) {
    float entry = 0;
    float exit = 1;
    // Each axis narrows the range of shares that lie inside. Going from 0 to 10 past an area from
    // 4 to 6 gives 0.4 to 0.6; a start inside gives entry 0.
    for (const int axis : {0, 1}) {
        const float travel = to[axis] - from[axis];
        if (travel == 0) {
            if (from[axis] <= area.min[axis] || from[axis] >= area.max[axis]) return {};
            continue;
        }
        const float first = (area.min[axis] - from[axis]) / travel;
        const float second = (area.max[axis] - from[axis]) / travel;
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    // The comparison is strict, so grazing a corner is a miss.
    return entry < exit ? std::optional(entry) : std::nullopt;
}

} // namespace

/// Finds the boxes that the triggers entered during one step.
class ContactFinder {
public:
    struct Contact {
        float share;
        Ref<BoxCollider> trigger;
        int activation;
        Ref<BoxCollider> box;
    };

    static void MarkStart(BoxCollider& trigger) {
        // A trigger that has already been swept keeps its last centre, so movement between steps
        // counts too.
        if (!trigger.lastCenter) trigger.lastCenter = trigger.WorldBounds().Center();
    }

    ContactFinder() {
        for (const auto box : *plainBoxes) bounds.emplace_back(box, box->WorldBounds());
        for (const auto trigger : *triggers) Sweep(*trigger);
        // Shares of different triggers are sorted together; equal shares keep the order in which
        // they were found.
        std::ranges::stable_sort(contacts, {}, &Contact::share);
    }

    std::vector<Contact> contacts;

private:
    void Sweep(BoxCollider& trigger) {
        const Rect now = trigger.WorldBounds();
        const Vec2 from = trigger.lastCenter.value_or(now.Center());
        const Boxes touchedBefore = std::exchange(trigger.touching, {});
        trigger.lastCenter = now.Center();
        for (const auto& [box, area] : bounds) {
            // Growing the box by the trigger's size lets the centre stand for the whole trigger: a
            // trigger 2 wide meets a box 4 wide when its centre enters a span of 6.
            const auto share = EntryShare(from, now.Center(), Rect::Around(area.Center(), area.Size() + now.Size()));
            if (!share) continue;
            // A box counts as touched for a whole step, so that rounding at its edge cannot report it twice.
            trigger.touching.push_back(box);
            if (std::ranges::count(touchedBefore, box) == 0) {
                contacts.push_back({*share, &trigger, trigger.object->Activations(), box});
            }
        }
    }

    std::vector<std::pair<Ref<BoxCollider>, Rect>> bounds;
};

Rect BoxCollider::WorldBounds() const { return object->LocalToWorld().Bounds(Rect::Around(offset, size)); }

void BoxCollider::OnActivate() {
    // Forgetting the old centre keeps a reactivated trigger from sweeping across from where it was
    // last used.
    lastCenter.reset();
    touching.clear();
    (isTrigger ? triggers : plainBoxes)->emplace_back(this);
}

void BoxCollider::OnDeactivate() { std::erase(*(isTrigger ? triggers : plainBoxes), Ref<BoxCollider>(this)); }

namespace Physics {

Ref<Object> ObjectAt(Vec2 point, std::string_view tag) {
    Ref<Object> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto box : *plainBoxes) {
        if (box->object->tag != tag) continue;
        const Rect bounds = box->WorldBounds();
        const float distance = glm::distance(bounds.Center(), point);
        // Distance is measured to the centre of the box, and a tie keeps the earlier one in the
        // list.
        if (bounds.Contains(point) && distance < nearestDistance) {
            nearest = box->object;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void BeginStep() {
    for (const auto trigger : *triggers) ContactFinder::MarkStart(*trigger);
}

void ReportContacts() {
    if (triggers->empty()) return;
    // The search is complete before the first contact is told, so handlers that switch colliders
    // do not disturb it.
    for (const auto& contact : ContactFinder().contacts) {
        // An earlier contact may have switched either off, or even handed the trigger out anew.
        const Ref<Object> mover = contact.trigger->object;
        if (!contact.trigger->IsActiveAndEnabled() || mover->Activations() != contact.activation) continue;
        if (contact.box->IsActiveAndEnabled()) Lifecycle::TellContact(*mover, contact.box);
    }
}

} // namespace Physics
