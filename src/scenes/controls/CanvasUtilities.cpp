/*
 * Fits a canvas to the shape of the window and gives texts their sorting. `CanvasScaleUI` compares
 * the rounded aspect with the last one on each frame and chooses a new match only when it differs.
 * `MyCanvas` publishes itself and its canvas on creation.
 */
#include "scenes/controls/CanvasUtilities.h"

#include "platform/core/Screen.h"
#include "platform/draw/Text.h"
#include "platform/ui/Canvas.h"

#include <cmath>

namespace {
constexpr float REFERENCE_ASPECT = 0.56f;
constexpr float WIDE_ASPECT = 0.66f;
constexpr float MATCH_WIDTH = 0;
constexpr float MATCH_BOTH = 0.5f;
constexpr float MATCH_HEIGHT = 1;
} // namespace

float CanvasScaleUI::CurrentScreenAspect() { return Round(Screen::Aspect(), 2); }

bool CanvasScaleUI::ScreenLonger() { return CurrentScreenAspect() < REFERENCE_ASPECT; }

float CanvasScaleUI::Round(float value, int digits) {
    const auto factor = static_cast<float>(std::pow(10, digits));
    // Rounding is what lets aspects be compared exactly: 9:16 is 0.5625, which becomes 56 / 100
    // and equals the reference of 0.56.
    return std::nearbyint(value * factor) / factor;
}

// Saved before `OnFrame` can overwrite it; aspects between the two limits, such as 0.6, return to
// it.
void CanvasScaleUI::OnCreate() { authoredMatch = Get<Canvas>()->match; }

void CanvasScaleUI::OnFrame() {
    // A window, unlike a phone, can change its shape.
    if (CurrentScreenAspect() != matchedAspect) CalculateCanvasScaler();
}

void CanvasScaleUI::CalculateCanvasScaler() {
    matchedAspect = CurrentScreenAspect();
    std::optional<float>& match = Get<Canvas>()->match;
    if (matchedAspect == REFERENCE_ASPECT) {
        match = MATCH_BOTH;
    } else if (matchedAspect < REFERENCE_ASPECT) {
        match = MATCH_WIDTH;
    } else if (matchedAspect >= WIDE_ASPECT) {
        match = MATCH_HEIGHT;
    } else {
        match = authoredMatch;
    }
}

void SortingOrderLayerTextMesh::OnCreate() { Get<Text>()->sorting = Sorting(SortingName, order); }

void MyCanvas::OnCreate() {
    Instance = this;
    canvas = Get<Canvas>();
}
