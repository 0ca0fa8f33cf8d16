#include "content/board/Sparks.h"
#include "content/game/GameSceneParts.h"
#include "content/parts/Parts.h"
#include "platform/animation/Animator.h"
#include "scenes/decorations/Decorations.h"
#include "scenes/hud/CollectShapeGoalUI.h"
#include "scenes/hud/CuteAnimal.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/GirlAnimationController.h"
#include "scenes/hud/GoalUiElement.h"
#include "scenes/hud/ShapeCar.h"
#include "scenes/hud/TeddyUiController.h"

using namespace GameLayout;

namespace {

Ref<Animator> Animate(Ref<Component> part) { return part->object->Add<Animator>("Animators/GoalPart"); }

/// A bubble with an icon over a count, which gives way to a tick.
struct GoalBubble {
    Ref<Image> frame, icon, tick;
    Ref<Text> count;
};

GoalBubble AddGoalBubble(Ref<Object> parent, std::string_view icon, Vec2 tip) {
    const Ref<Image> frame = AddPicture(parent, "Bubble", "hud/GoalBubble", {.at = tip, .anchor = Anchor::BOTTOM});
    const Ref<Object> bubble = frame->object;
    bubble->SetPivot(Anchor::BOTTOM);
    return {frame, AddIcon(bubble, "Icon", icon, {.at = {0, 34}, .size = Vec2(74)}),
            AddIcon(bubble, "Tick", "icons/Tick", {.at = {0, -26}, .size = Vec2(62)}),
            AddLabel(bubble, "Count", "", Theme::Heading(48), {.at = {0, -26}, .size = {120, 60}})};
}

// Goal widgets

Template AnimalTemplate(CuteAnimalType type) {
    return {NameOf(type), [type](Ref<Object> root) {
                root->Add<Rig>("Rigs/Animal" + NameOf(type))->inCanvas = true;
                const Ref<CuteAnimal> animal = root->Add<CuteAnimal>();
                animal->type = type;
                animal->appearAni = "appear";
                animal->idleAni = "idle";
                animal->loseAni = "lose";
                animal->questFinishAni = "questFinish";
                animal->questProgressAni = "questProgress";
                animal->winAni = "win";
            }};
}

void BuildGoalWidget(Ref<Object> root) {
    root->SetAnchor(Anchor::BOTTOM);
    root->SetPivot(Anchor::BOTTOM);
    root->SetSizeDelta({160, STAGE_HEIGHT});
    const Ref<GoalUiElement> widget = root->Add<GoalUiElement>();

    widget->animalPos = AddGroup(root, "Animal", {.at = {0, -6}, .anchor = Anchor::BOTTOM});
    widget->animalPos->SetScale(0.92f);
    for (int kind = 0; kind < CuteAnimal::KIND_COUNT; ++kind) {
        const auto type = static_cast<CuteAnimalType>(kind);
        widget->animalPrefabs[type] = AnimalTemplate(type);
    }

    const GoalBubble bubble = AddGoalBubble(root, {}, {0, 126});
    widget->bubbleTransform = bubble.frame->object;
    widget->bubbleAni = Animate(bubble.frame);
    widget->image = bubble.icon;
    widget->tickImage = bubble.tick;
    widget->amountText = bubble.count;
    Animate(bubble.icon);
    Animate(bubble.tick);
    widget->crossImage = AddIcon(bubble.frame->object, "Cross", "icons/Cross", {.at = {0, -26}, .size = Vec2(62)});
    // Not a child of the bubble, which has no size until it appears.
    widget->collectPos = AddGroup(root, "CollectPos", {.at = {0, 244}, .anchor = Anchor::BOTTOM});

    const Ref<Image> hand = AddPicture(root, "Hand", "ui/Hand", {.at = {100, 90}, .anchor = Anchor::BOTTOM});
    hand->object->SetScale(0.75f);
    hand->object->Add<Animator>("Animators/GoalHand");
    hand->object->Add<Canvas>(Sorting("BlackTutorial", 20));
    widget->handTutorial = hand->object;
}

// Teddies

Ref<GirlAnimationController> AddGirl(Ref<Object> panel, Place place) {
    const Ref<Rig> rig = AddRig(panel, "Girl", "Rigs/Girl", {}, place, 0.85f);
    const Ref<GirlAnimationController> girl = rig->object->Add<GirlAnimationController>();
    girl->IdleAni = "idle";
    girl->Gesture1Ani = "gesture1";
    girl->Gesture2Ani = "gesture2";
    girl->LoseAni = "lose";
    girl->QuestProgressAni = "collect";
    girl->WinAni = "win";

    const Ref<Girl> figure = rig->object->Add<Girl>();
    figure->particles = AddGroup(rig->object, "Sparkles", {.at = {0, 220}})
                            ->Add<ParticleEmitter>(Sparks::Stars(Sparks::Rainbow(), 16, 480));
    figure->particles->inCanvas = true;
    figure->particles->playOnActivate = false;
    rig->onEvent.Subscribe(figure, [figure](const std::string& event) {
        if (event == "particles") figure->PlayParticles();
    });
    return girl;
}

// Shapes

/// Candies on the cells of a grid, whose middle is (0, 0).
Ref<Object> AddShape(Ref<Object> sign, std::string name, float cellSize, std::initializer_list<Vec2> cells) {
    const Ref<Object> shape = sign->AddChild(std::move(name));
    for (const Vec2 cell : cells) AddIcon(shape, "Candy", {}, {.at = cell * cellSize, .size = Vec2(cellSize + 2)});
    return shape;
}

void BuildCar(Ref<Object> root, const std::string& rig) {
    root->SetScale(1.3f);
    const Ref<ShapeCar> car = root->Add<ShapeCar>();
    car->fruitAllGraphic = Sprite("icons/AnyCandy");
    car->smokeGo = AddRig(root, "Smoke", "Rigs/CarSmoke", "idle", {.at = {-142, 36}})->object;

    const Ref<ShapeCarAnimation> animation = root->Add<ShapeCarAnimation>();
    animation->skeletonGraphic = AddRig(root, "Body", rig, "idle");
    animation->idle = "idle";
    animation->move = "move";
    animation->win = "win";
    animation->nhaKhoi = "nhaKhoi";
    car->shapeCarAnimation = animation;

    const Ref<Object> sign = AddGroup(animation->skeletonGraphic->object, "Sign", {.at = {-48, 132}});
    car->boneUIFollow = sign->Add<BoneFollower>("cargo");
    car->threeShape = AddShape(sign, "Three", 44, {{-1, 0}, {0, 0}, {1, 0}});
    car->fourShape = AddShape(sign, "Four", 35, {{-1.5f, 0}, {-0.5f, 0}, {0.5f, 0}, {1.5f, 0}});
    car->fiveShape = AddShape(sign, "Five", 28, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}});
    car->Tshape = AddShape(sign, "T", 34, {{-1, 1}, {0, 1}, {1, 1}, {0, 0}, {0, -1}});
    car->LShape = AddShape(sign, "L", 34, {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}});
}

} // namespace

void AddGoalWidgets(const GameSceneParts& parts) {
    parts.ui->goalGroup = AddLayer(parts.stage, "Goals");
    parts.ui->goalPrefab = Template("Goal", BuildGoalWidget);
}

void AddTeddyPanel(const GameSceneParts& parts) {
    constexpr float WIDTH = 470;
    const Ref<Object> panel = AddGroup(parts.stage, "Teddies", {{-WIDTH / 2, 0}, {WIDTH, STAGE_HEIGHT}, Anchor::RIGHT});
    const Ref<TeddyUiController> teddies = panel->Add<TeddyUiController>();
    teddies->teddySprites = {Sprite("creatures/TeddyCart0"), Sprite("creatures/TeddyCart1"),
                             Sprite("creatures/TeddyCart2")};
    teddies->girlAni = AddGirl(panel, {.at = {150, -6}, .anchor = Anchor::BOTTOM});

    teddies->cartImage = AddPicture(panel, "Cart", "creatures/TeddyCart0", {{-52, -10}, {211, 170}, Anchor::BOTTOM});
    teddies->cartImage->object->SetPivot(Anchor::BOTTOM);
    teddies->cartAni = Animate(teddies->cartImage);
    teddies->teddyPos = AddGroup(teddies->cartImage->object, "TeddyPos", {.at = {0, 20}});

    const GoalBubble bubble = AddGoalBubble(panel, "Teddy/Teddy1x1", {-150, 126});
    teddies->bubbleAni = Animate(bubble.frame);
    teddies->tickImage = bubble.tick;
    teddies->teddyNumberText = bubble.count;
    teddies->textAni = Animate(bubble.count);
    parts.ui->teddyUiController = teddies;
}

void AddShapePanel(const GameSceneParts& parts) {
    constexpr float ROAD_Y = 14;
    constexpr float OFF_SCREEN = 1060;
    const Ref<Object> panel = AddLayer(parts.stage, "Shapes");
    panel->Add<Canvas>(Sorting("BlackTutorial", 10));
    const Ref<CollectShapeGoalUI> shapes = panel->Add<CollectShapeGoalUI>();
    shapes->startPos = AddGroup(panel, "Start", {.at = {-OFF_SCREEN, ROAD_Y}, .anchor = Anchor::BOTTOM});
    shapes->centerPos = AddGroup(panel, "Center", {.at = {-70, ROAD_Y}, .anchor = Anchor::BOTTOM});
    shapes->endPos = AddGroup(panel, "End", {.at = {OFF_SCREEN, ROAD_Y}, .anchor = Anchor::BOTTOM});
    shapes->carHolder = panel->AddChild("Cars");
    for (const std::string rig : {"Rigs/Car1", "Rigs/Car2", "Rigs/Car3"}) {
        shapes->shapeCarPrefabs.emplace_back("Car", [rig](Ref<Object> root) { BuildCar(root, rig); });
    }

    const Ref<Object> plate =
        AddPicture(panel, "CarsLeft", "hud/GoalPlate", {{-122, -68}, {224, 104}, Anchor::TOP_RIGHT})->object;
    AddRig(plate, "Icon", "Rigs/Car1", {}, {.at = {-36, -28}}, 0.32f);
    const Place besideIcon{.at = {52, 3}, .size = Vec2(62)};
    shapes->carIndexText = AddLabel(plate, "Count", "", Theme::Heading(54), besideIcon);
    shapes->tickGo = AddIcon(plate, "Tick", "icons/Tick", besideIcon)->object;
    parts.ui->collectShapeUI = shapes;
}
