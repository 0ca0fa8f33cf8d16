#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <vector>

/// A score that floats up from the board.
class FadeText : public Component {
public:
    Ref<Text> mText;
    /// Each score takes one of these at random.
    std::vector<Color> colors;

    void SetText(int score, bool isElement);
};
