/*
 * Sweeps a box along a row of cells and checks that each contact comes once and in order of
 * travel, then asks which box lies nearest to a point. Each test builds its own `TestEngine` and
 * fills it through `AddCell`; `Feeler` records the names of what it touches.
 */
#include "platform/physics/Physics.h"

#include "platform/tween/Tween.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace {

struct Feeler : Component {
    void OnContact(Ref<BoxCollider> other) override { touched.push_back(other->object->name); }
    Notes touched;
};

void AddCell(std::string name, Vec2 position) {
    const Ref<Object> cell = Object::Create(std::move(name));
    cell->tag = "Cell";
    cell->SetPosition(position);
    cell->Add<BoxCollider>(Vec2(1.3f));
}

TEST(Physics, ASweepMeetsEachBoxOnceInOrderOfTravelAtAnySpeedAndFrameRate) {
    for (const auto& [seconds, frame] : {std::pair{1.5f, 1 / 300.f}, {1.5f, 0.1f}, {0.01f, 1 / 60.f}}) {
        TestEngine game;
        for (const int column : {3, 0, 4, 1, 2}) AddCell(std::to_string(column), {1.3f * column, 5});
        AddCell("row above", {0, 6.3f});
        AddCell("where it was switched on", {0, 0});

        const Ref<Object> sweep = Object::Create("Sweep");
        const Ref<Object> arm = sweep->AddChild("Arm");
        arm->Add<BoxCollider>(Vec2(0.5f), true);
        const auto feeler = arm->Add<Feeler>();
        // The tween moves the arm in its parent's space, so placing the sweep at x = 3.9
        // afterwards shifts the whole path. Column 4, at 5.2, lies behind the start, and the cell
        // at the origin must not be touched either.
        Tweens::LocalMoveX(arm, -20, seconds).SetFixedStep();
        sweep->SetPosition({1.3f * 3, 5});
        game.Frames(static_cast<int>(2 / frame), frame);
        EXPECT_THAT(feeler->touched, testing::ElementsAre("3", "2", "1", "0")) << seconds << " " << frame;
    }
}

TEST(Physics, APointFindsTheNearestEnabledBoxWithItsTag) {
    const TestEngine game;
    AddCell("left", {0, 0});
    AddCell("right", {1, 0});
    // The point is 0.6 from "left" and 0.4 from "right", within reach of both.
    EXPECT_EQ(Physics::ObjectAt({0.6f, 0}, "Cell")->name, "right");
    EXPECT_FALSE(Physics::ObjectAt({0.6f, 0}, "Other"));
    EXPECT_FALSE(Physics::ObjectAt({0, 1}, "Cell"));
    Object::Find("right")->Get<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Physics::ObjectAt({0.6f, 0}, "Cell")->name, "left");
}

} // namespace
