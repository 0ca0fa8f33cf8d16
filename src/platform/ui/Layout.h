#pragma once

#include "platform/objects/Object.h"

/// Lines up its object's active children, each at its own size, at the end of every frame.
class LayoutGroup : public Component {
public:
    enum class Direction { LeftToRight, TopToBottom };

    explicit LayoutGroup(Direction along, float gap = 0) : direction(along), spacing(gap) {}

    Direction direction;
    float spacing;
    /// Kept free before the first child and after the last.
    float padding = 0;
    /// Where the line lies in spare room: 0 at the start, 0.5 in the middle, 1 at the end.
    float alignment = 0.5f;
    /// Makes the object as long as the line, as the content of a scroll view needs.
    bool fitToChildren = false;
    /// Shrinks every child alike, gaps kept, when the line would be longer than the object, so that none spills out.
    /// The children's scale is then the group's to set.
    bool shrinkToFit = false;

    /// Lines the children up now, for a caller that needs their places in the same frame.
    void Arrange();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    explicit HorizontalLayoutGroup(float gap = 0) : LayoutGroup(Direction::LeftToRight, gap) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    explicit VerticalLayoutGroup(float gap = 0) : LayoutGroup(Direction::TopToBottom, gap) {}
};
