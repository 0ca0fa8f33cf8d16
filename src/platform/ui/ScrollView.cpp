/*
 * Scrolls a content object vertically and lets it glide on after release. A drag moves the content
 * at once and also feeds the velocity, the wheel changes the velocity alone, and OnFrame turns
 * velocity into movement while the view is not held. These paths meet in MoveContentTo, which
 * keeps the content within its travel.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace {

/// The share of its speed that a released view still has a second later.
constexpr float SPEED_KEPT_PER_SECOND = 0.05f;
constexpr float SLOWEST_SPEED = 5;
constexpr float SPEED_PER_NOTCH = 900;
/// How quickly the speed follows the hand, so that one jittery frame does not decide a fling.
constexpr float HAND_FOLLOWING = 20;

} // namespace

float ScrollView::TopPosition() const {
    return object->LocalRect().max.y - content->LocalRect().max.y * content->Scale().y;
}

float ScrollView::Travel() const { return std::max(content->Size().y * content->Scale().y - object->Size().y, 0.f); }

float ScrollView::NormalizedPosition() const {
    // Content 500 high in a view of 200 can travel 300; raised by 75 it stands at 0.75.
    return Travel() > 0 ? 1 - (content->LocalPosition().y - TopPosition()) / Travel() : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
    velocity = 0;
    MoveContentTo(TopPosition() + (1 - position) * Travel());
}

void ScrollView::MoveContentTo(float y) {
    const float allowed = std::clamp(y, TopPosition(), TopPosition() + Travel());
    if (allowed != y) velocity = 0;
    if (allowed != content->LocalPosition().y) content->SetLocalPosition({content->LocalPosition().x, allowed});
    // Compared with the last reported place, not the current one, so a move made by other code is
    // noticed too.
    if (std::exchange(reportedY, allowed) != allowed) onScrolled.Raise();
}

void ScrollView::OnPress() {
    held = true;
    velocity = 0;
}

void ScrollView::OnDrag(Vec2 from, Vec2 to) {
    const Affine space = object->LocalToWorld();
    const float distance = space.Unmap(to).y - space.Unmap(from).y;
    const float seconds = Time::UnscaledDelta();
    // A frame of 0.02 seconds moves the velocity 0.4 of the way to the hand's speed.
    if (seconds > 0) velocity = Lerp(velocity, distance / seconds, std::min(seconds * HAND_FOLLOWING, 1.f));
    MoveContentTo(content->LocalPosition().y + distance);
}

void ScrollView::OnWheel(float notches) { velocity -= notches * SPEED_PER_NOTCH; }

void ScrollView::OnFrame() {
    if (!content || held) return;
    const float seconds = Time::UnscaledDelta();
    MoveContentTo(content->LocalPosition().y + velocity * seconds);
    // The power makes the slowdown independent of the frame rate: 1000 drops to 50 in a second.
    velocity = std::abs(velocity) < SLOWEST_SPEED ? 0 : velocity * std::pow(SPEED_KEPT_PER_SECOND, seconds);
}

void ScrollView::OnDeactivate() {
    held = false;
    velocity = 0;
}
