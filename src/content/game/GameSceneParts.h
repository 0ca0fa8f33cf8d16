#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

/// The main objects of the game scene, handed to each builder that adds a piece to it.
struct GameSceneParts {
    Ref<Object> root;
    Ref<GameScene> scene;
    Ref<GameBoard> board;
    Ref<GameUi> ui;
    /// The canvas of the display, on the layer "Hud". It covers the screen.
    Ref<Object> hud;
    /// The picture at the back of the top bar.
    Ref<Object> scenery;
    /// Where goals, bosses and the panels of the modes stand: in the top bar, to the right of the moves counter and
    /// in front of the scenery. Its lower edge is the ground.
    Ref<Object> stage;
    /// The canvas of the popups.
    Ref<Object> popups;
};

namespace GameLayout {

inline constexpr float STAGE_WIDTH = 800;
inline constexpr float STAGE_HEIGHT = 308;
/// The top bar with its ledge.
inline constexpr float TOP_BAR_HEIGHT = 420;

} // namespace GameLayout

/// Makes a part as wide as its parent, with its own top or bottom edge at `y` from the same edge of the parent.
inline void SpanWidth(Ref<Object> part, Vec2 edge, float y, float height) {
    part->SetAnchors({0, edge.y}, {1, edge.y});
    part->SetPivot(edge);
    part->SetSizeDelta({0, height});
    part->SetAnchoredPosition({0, y});
}

/// The whole scene, out of the pieces below.
void BuildGameScene(Ref<Object> root);

/// The board's `warningMoveAnimation` and `moveBoardPos` are on its moves counter.
void AddTopBar(GameSceneParts& parts);
void AddGoalWidgets(const GameSceneParts& parts);
void AddTeddyPanel(const GameSceneParts& parts);
void AddShapePanel(const GameSceneParts& parts);
/// The tray, the pause button and the overlay of booster mode.
void AddBoosterControls(const GameSceneParts& parts);
void AddBoosterEffects(const GameSceneParts& parts);
void AddGiftDialog(const GameSceneParts& parts);
