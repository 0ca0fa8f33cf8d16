/*
 * Fills one root object with small demonstrations of drawing, rigs, flight and language features,
 * over a cream ground that hides the scene behind. BuildDemonstrations lays the ground at order 0
 * of the layer, and the pictures use order 1 to stand in front of it. The helpers place their
 * objects under the same root, so destroying that root clears the whole show.
 */
#include "content/devtools/DevTools.h"
#include "content/parts/Parts.h"
#include "devtools/demos/AnimationDemos.h"
#include "devtools/demos/BlankComponents.h"
#include "devtools/demos/DrawingDemos.h"
#include "devtools/demos/LanguageDemos.h"
#include "platform/animation/AnimationFile.h"
#include "platform/draw/Renderers.h"

namespace {

/// Over the display, and under a piece in flight, which is lifted to this same layer.
Sorting DemoSorting(int order = 1) { return {"AboveGem", order}; }

Ref<Object> AddDemo(Ref<Object> root, const char* name, Vec2 position, float scale = 1) {
    const Ref<Object> demo = root->AddChild(name);
    demo->SetLocalPosition(position);
    demo->SetScale(scale);
    return demo;
}

Ref<Rig> AddDemoRig(Ref<Object> root, const char* name, const char* path, const char* clip, float x) {
    // The rigs share one height and scale, and differ in x alone. The callers keep them 2.3 apart,
    // from -4.6 to 4.6.
    return AddDemo(root, name, {x, 7.5f}, 1.6f)->Add<Rig>(path, clip, DemoSorting());
}

void AddDrawingDemos(Ref<Object> root) {
    const auto grid = AddDemo(root, "Outlines", {-5.5f, -7.5f}, 0.12f)->Add<DrawBackground>();
    grid->linePadding = 0.8f;
    // The outline is handed over as a template, so the look of a line is set here once for however
    // many are made from it.
    grid->linePrefab = Template("Outline", [](Ref<Object> outline) {
        const auto line = outline->Add<LineRenderer>();
        line->width = 0.4f;
        line->color = Theme::CHOCOLATE;
        line->sorting = DemoSorting();
    });
    grid->object->Add<BorderBackgroundDraw>();

    const auto mesh = AddDemo(root, "Triangle", {2, -7.5f}, 3)->Add<MeshRenderer>();
    mesh->color = Theme::PINK;
    mesh->sorting = DemoSorting();
    mesh->object->Add<MeshDrawDemo>();
}

void AddRigDemos(Ref<Object> root) {
    // Some of these components sit on the root and are given the rig to work on, while others sit
    // on the rig's own object and need no such reference.
    const auto clips = root->Add<TestSpineAnimation>();
    clips->skeAnimation = AddDemoRig(root, "Clips", "Rigs/Bug", "idle3", -4.6f);
    // This must be the same file as the rig above uses, or the clips would not belong to it.
    clips->skeletonData = AnimationFile::Load("Rigs/Bug");

    AddDemoRig(root, "Loop", "Rigs/Bee", "", -2.3f)->object->Add<SetAnimationSpineTest>()->animationName = "fly";

    const auto blink = root->Add<TestAni>();
    blink->graphic = AddDemoRig(root, "Blink", "Rigs/Chocolate", "idle", 0);
    blink->normalAni = "spawn";

    const auto tint = root->Add<TestAnimationABC>();
    tint->ske = AddDemoRig(root, "Tint", "Rigs/Monkey", "idle", 2.3f);
    tint->AnimationName = "no";

    const auto rocket = AddDemoRig(root, "Queue", "Rigs/Rocket", "idle3", 4.6f)->object->Add<TestRocket>();
    rocket->animationName = "from3to2";
    rocket->Number = 3;
}

void AddFlightDemo(Ref<Object> root) {
    const auto flight = root->Add<TestCollectMove>();
    // With a slope of 0 at both ends, the flight starts and stops gently.
    flight->curver = {{{.time = 0, .value = 0, .slope = 0}, {.time = 1, .value = 1, .slope = 0}}};
    flight->startMove = AddDemo(root, "FlightStart", {4, -1});
    flight->endMove = AddDemo(root, "FlightEnd", {-4, 4});
    // The flyer and the two ends are children of the same root, so a local position can be passed
    // from one to the other. The start has to exist before it is read here.
    flight->moveObject = AddDemo(root, "Flyer", flight->startMove->LocalPosition());
    flight->moveObject->Add<SpriteRenderer>(Sprite("pieces/Red"), DemoSorting());
}

void AddLanguageDemos(Ref<Object> root) {
    root->Add<TestMaxString>()->testString = "A stored text comes back whole.";
    root->Add<RelecttionDemo>();
    root->Add<Shape>();
    root->Add<InterfaceDemo>();
    root->Add<MethodTest>();
    root->Add<MoveToUiTest>();
}

} // namespace

void BuildDemonstrations(Ref<Object> root) {
    AddShade(AddCanvas(root, "DemoStage", DemoSorting(0))->object, "Ground", Theme::CREAM);
    AddDrawingDemos(root);
    AddRigDemos(root);
    AddFlightDemo(root);
    AddLanguageDemos(root);
}
