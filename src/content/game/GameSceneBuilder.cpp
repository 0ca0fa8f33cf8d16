/*
 * Puts the game scene together and registers it by name. AddMainObjects creates the scene, board,
 * HUD and popups and links them, and the resulting GameSceneParts is then passed from one builder
 * to the next, so that each can hang its objects on the right canvas and fill in the references it
 * is responsible for.
 */
#include "board/engine/GameBoard.h"
#include "board/engine/SuggestController.h"
#include "content/board/Factories.h"
#include "content/game/GameSceneParts.h"
#include "content/modes/Modes.h"
#include "content/parts/Parts.h"
#include "content/tutorial/Tutorial.h"
#include "platform/objects/SceneLoader.h"
#include "scenes/GameScene.h"
#include "scenes/hud/BackgroundController.h"
#include "scenes/hud/GameUi.h"

namespace {

constexpr float BOARD_CENTER_Y = -0.6f;

void AddScenery(Ref<Object> root) {
    const Ref<Object> canvas = AddCanvas(root, "Scenery", {"Background"})->object;
    const auto pictures = AddBackdrop(canvas, "backdrops/Game1")->object->Add<BackgroundController>();
    // The first picture is the one the backdrop already shows, so the scene has scenery before
    // another is chosen.
    pictures->backgrounds = {Sprite("backdrops/Game1"), Sprite("backdrops/Game2"), Sprite("backdrops/Game3"),
                             Sprite("backdrops/Game4")};
    pictures->coolBackgrounds = {Sprite("backdrops/Game5"), Sprite("backdrops/Game6")};
}

Ref<GameBoard> AddBoard(Ref<Object> root) {
    const Ref<GameBoard> board = root->AddChild("GameBoard")->Add<GameBoard>();
    AddBoardHelpers(board->object);
    board->object->Add<SuggestController>()->gameBoard = board;
    // A marker beside the board and not below it, so it stays put when the board's own object
    // moves.
    board->boardCenter = root->AddChild("BoardCenter");
    board->boardCenter->SetLocalPosition({0, BOARD_CENTER_Y});
    board->normalBackgroundClip = AudioClip::Load("Music/Level");
    board->bossBackgroundClip = AudioClip::Load("Music/Boss");
    return board;
}

GameSceneParts AddMainObjects(Ref<Object> root) {
    GameSceneParts parts;
    parts.root = root;
    parts.scene = root->AddChild("GameScene")->Add<GameScene>();
    parts.board = AddBoard(root);
    parts.hud = AddCanvas(root, "Hud", {"Hud"})->object;
    parts.ui = parts.hud->Add<GameUi>();
    parts.scene->canvas = AddCanvas(root, "Popups", {"Popups"});
    parts.popups = parts.scene->canvas->object;

    parts.scene->gameBoard = parts.board;
    // The scene, the board and the HUD refer to one another, so all three have to exist before
    // these links are made.
    parts.scene->gameUi = parts.board->gameUi = parts.ui;
    parts.board->gameScene = parts.ui->gameScene = parts.scene;
    // A piece lingers as it lifts off, so that the eye can follow it, and arrives at speed.
    parts.scene->moveCurve = {{{.time = 0, .value = 0, .slope = 0.25f}, {.time = 1, .value = 1, .slope = 1.7f}}};
    return parts;
}

const RegisteredScene gameScene{"GameScene", BuildGameScene};

} // namespace

void BuildGameScene(Ref<Object> root) {
    AddScenery(root);
    // The main objects come before the builders below, which read them from parts.
    GameSceneParts parts = AddMainObjects(root);
    AddTopBar(parts);
    AddGoalWidgets(parts);
    AddTeddyPanel(parts);
    AddShapePanel(parts);
    AddModes(parts);
    AddBoosterControls(parts);
    AddBoosterEffects(parts);
    // Added after the tray and the pause button, so that it lies over them. With alpha 0 it cannot
    // be seen.
    parts.ui->blockInputUI = AddShade(parts.hud, "InputBlocker", BLACK.WithAlpha(0))->object;
    AddGiftDialog(parts);
    AddTutorial(parts);
}
