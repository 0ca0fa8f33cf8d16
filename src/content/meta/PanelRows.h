#pragma once

// The rows of the side panel's lists, and the small parts that the panel shares with them.

#include "content/parts/Parts.h"

inline constexpr float ROW_WIDTH = 770;

void BuildQuestRow(Ref<Object> row);
void BuildGiftBoxRow(Ref<Object> row);
void BuildUpdateRow(Ref<Object> row);

/// Makes an object a button that clicks at once and plays no sound of its own.
Ref<Button> MakePlainButton(Ref<Object> object);
/// A wide button of that kind.
Ref<Button> AddPlainButton(Ref<Object> parent, std::string name, std::string label, Hue hue, Place place);
/// A red dot that asks for attention.
Ref<Image> AddNoticeDot(Ref<Object> parent, std::string name, Place place);
/// A hidden hand that points up and to the right at `tip`.
Ref<Object> AddPointingHand(Ref<Object> parent, Vec2 tip);
