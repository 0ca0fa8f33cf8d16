/*
 * Refreshes a smoothed frame time each frame and lays the label out again, so it follows a change
 * of screen size.
 */
#include "devtools/panel/FPSDisplay.h"

#include "platform/core/Screen.h"
#include "platform/core/Time.h"

#include <fmt/format.h>

void FPSDisplay::OnFrame() {
    constexpr float SMOOTHING = 0.1f;
    // Closes a tenth of the gap to the newest frame: from 0.020, a frame of 0.030 gives 0.021.
    _deltaTime += (Time::UnscaledDelta() - _deltaTime) * SMOOTHING;
    label->text = fmt::format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000, 1 / _deltaTime);
    LayOutLabel();
}

void FPSDisplay::LayOutLabel() const {
    constexpr Color NAVY{0, 0, 0.5f, 1};
    const int screenHeight = Screen::Size().y;
    const int pixels = screenHeight * 2 / 100;
    const float height = static_cast<float>(pixels) * object->Size().y / static_cast<float>(screenHeight);

    label->style = {.size = height, .color = NAVY, .align = Align::Left, .verticalAlign = VerticalAlign::Top};
    label->object->SetAnchors({0, 1}, {1, 1});
    label->object->SetPivot({0, 1});
    label->object->SetSizeDelta({0, height});
}
