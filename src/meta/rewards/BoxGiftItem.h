#pragma once

#include "platform/objects/Object.h"

/// A gift box on the map, which can be opened once enough stars have been earned.
class BoxGiftItem : public Component {
public:
    /// The stars it needs. This number also identifies the box and its message in the inbox.
    int starToActivedBox = 10;
};
