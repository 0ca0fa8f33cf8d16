#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <string>
#include <vector>

/// The blender's way over the board.
struct TwistData {
    /// A step from the cell before.
    struct Point {
        int x = 0, y = 0;
    };
    std::vector<Point> points;
};

/// Names the event of the blender's animation at which it starts to clear cells.
class SpinEventUtil : public Component {
public:
    std::string eventName;

    const std::string& GetEventName() const { return eventName; }
};

/// An authoring aid: it records a way for the blender from the pieces that are tapped one after the other.
class TwistSetData : public Component {
public:
    TwistData data;

private:
    void OnFrame() override;

    Ref<Tile> currentTile;
};
