#pragma once

#include "foundation/Forward.h"
#include "platform/draw/Text.h"

/// Shows the moves left until the parrot attacks.
class NewBoss2Move : public Component {
public:
    Ref<Text> moveText;

    void SetMove(int moves) { moveText->text = std::to_string(moves); }
};
