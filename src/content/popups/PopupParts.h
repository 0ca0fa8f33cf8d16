#pragma once

// Parts that several of the popups share.

#include "content/parts/Dialog.h"

/// A goal's picture and number on a card, with a `StartGoalItem`.
Template GoalItemTemplate();

/// A framed view of one of the top bar's sceneries, for goals and characters to stand in.
struct Showcase {
    Ref<Object> frame;
    Ref<Image> scenery;
    /// Lines up the goals in front of the scenery.
    Ref<Object> goals;
};
Showcase AddShowcase(Ref<Object> parent, Vec2 at);

/// The heroine, standing on the top edge of a dialog's panel.
void AddHostess(Ref<Object> body, std::string_view clip);
/// Three stars in an arc, the middle one largest, as the children "Star1" to "Star3".
std::array<Ref<Image>, 3> AddStarArc(Ref<Object> parent, std::string_view sprite, Vec2 at, float scale);
/// A button for a rewarded video, which is faded when there is none.
Ref<AnimatedButton> AddVideoButton(Ref<Object> parent, std::string label, Place place);
/// A counter that follows the player's coins.
Counter AddCoinCounter(Ref<Object> parent, Place place);
/// The button on the right end of a coin counter that leads to the shop.
Ref<AnimatedButton> AddShopButton(const Counter& coins);
/// Confetti that bursts upwards once.
void AddConfetti(Ref<Object> parent, Vec2 at, float delay);
