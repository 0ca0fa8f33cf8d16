/*
 * Dresses a car with the shape and candy of one goal and drives it in or out. `SetUp` comes first
 * and chooses the picture; `Move` and `MoveWin` then tween the car's object while
 * `ShapeCarAnimation` loops the matching clip. `BoneFollower` works beside this, setting its
 * object's pose from a bone of the parent's rig on each frame.
 */
#include "scenes/hud/ShapeCar.h"

#include "board/model/manager/PuzzleMatchManager.h"
#include "foundation/Geometry.h"
#include "platform/animation/Rig.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace {

constexpr float WIN_DRIVE_SECONDS = 3;

// Blue comes from the default, as does `ShapeColor::All`, but `SetUp` does not ask for the candy
// of a car that takes any colour.
CandyColor CandyColorOf(ShapeColor color) {
    switch (color) {
    case ShapeColor::Green: return CandyColor::Green;
    case ShapeColor::Yellow: return CandyColor::Yellow;
    case ShapeColor::Red: return CandyColor::Red;
    case ShapeColor::Purple: return CandyColor::Purple;
    case ShapeColor::Orange: return CandyColor::Orange;
    default: return CandyColor::Blue;
    }
}

} // namespace

void ShapeCarAnimation::Move() { skeletonGraphic->Play(move, Repeat::Loop); }
void ShapeCarAnimation::Idle() { skeletonGraphic->Play(idle, Repeat::Loop); }
void ShapeCarAnimation::Win() { skeletonGraphic->Play(win, Repeat::Loop); }
void ShapeCarAnimation::NhaKhoi() { skeletonGraphic->Play(nhaKhoi, Repeat::Loop); }

void BoneFollower::OnFrame() {
    const Affine place = object->Parent()->Get<Rig>()->BonePlace(bone);
    // The pose carries the difference and the local position stays as it was. With the bone at
    // (10, 4) and the object at (3, 1), the offset is (7, 3).
    object->pose.offset = place.origin - object->LocalPosition();
    object->pose.rotation = AngleUtil::ToAngle(place.xAxis);
}

void ShapeCar::SetUp(const SubShapeGoal& subShapeGoal) {
    boneUIFollow->SetEnabled(true);
    IsComplete = false;
    subGoal = subShapeGoal;
    isAll = subGoal.color == ShapeColor::All;
    Sprite candy = fruitAllGraphic;
    if (!isAll) {
        const Ref<PuzzleMatchManager> manager = PuzzleMatchManager::Instance;
        // The goal's colour goes through the play's colour switch, so `candyColor` can differ from
        // `subGoal.color`. It is not set when `isAll` is true.
        candyColor = manager->randomManager->SwitchCandyColor(CandyColorOf(subGoal.color));
        candy = manager->candyData.GetCandyColorData(candyColor).graphic;
    }
    // A car that is set up again may still show its former shape, so the pictures go off before
    // one comes on.
    DeActiveShapes();
    const Ref<Object> picture = PictureOf(subGoal.type);
    picture->SetActive(true);
    for (const Ref<Image> image : picture->AllInChildren<Image>(Search::All)) image->sprite = candy;
}

void ShapeCar::DeActiveShapes() {
    for (const Ref<Object> picture : {threeShape, fourShape, fiveShape, Tshape, LShape}) picture->SetActive(false);
}

// A shape added to `ShapeType` needs a case here and a place in the list of `DeActiveShapes`, or
// its picture would stay on when the car is set up again.
Ref<Object> ShapeCar::PictureOf(ShapeType type) const {
    switch (type) {
    case ShapeType::Three: return threeShape;
    case ShapeType::Four: return fourShape;
    case ShapeType::Five: return fiveShape;
    case ShapeType::T: return Tshape;
    case ShapeType::L: return LShape;
    }
    return {};
}

void ShapeCar::Move(Ref<Object> endPos, bool moveIn, CallBack complete) {
    shapeCarAnimation->Move();
    Tweens::Move(object, endPos->Position(), MoveTime).OnComplete(this, [this, moveIn, complete = std::move(complete)] {
        // The callback runs before the car idles or is destroyed, so the car's object has not yet
        // been destroyed by this move when it is called.
        if (complete) complete();
        if (moveIn) {
            shapeCarAnimation->Idle();
        } else {
            object->Destroy();
        }
    });
}

// Takes a fixed three seconds whatever `MoveTime` says, and ends in the car's destruction with no
// callback.
void ShapeCar::MoveWin(Ref<Object> endPos) {
    smokeGo->SetActive(true);
    shapeCarAnimation->Move();
    Tweens::Move(object, endPos->Position(), WIN_DRIVE_SECONDS).OnComplete(this, [this] { object->Destroy(); });
}
