#pragma once

// Small components for the side panel and the map around it.

#include "foundation/Forward.h"
#include "platform/objects/Object.h"
#include "platform/ui/Layout.h"

class VeticleGroupCustom : public VerticalLayoutGroup {};

/// Slides two buttons and their two tabs in from the right, and out again.
class animator : public Component {
public:
    Ref<Object> questButton, messengeButton, questTab, messengeTab;

    void Show() const;
    void Hide();

private:
    void OnFirstRun() override;

    Vec2 originQuestTabPos{0}, originMessenTabPos{0};
};

/// An arrow that swings between two points for a while and then fades.
class ArrowMessenge : public Component {
public:
    float timeToMove = 0.4f;
    Ref<Image> arrow;

    /// The points are anchored positions.
    void Run(Vec2 startPos, Vec2 endPos);
    void CloseAnim() const;

private:
    void OnFirstRun() override { CloseAnim(); }
};
