#pragma once

#include "board/model/level/Goals.h"
#include "foundation/Callbacks.h"
#include "platform/objects/Object.h"

#include <string>

/// The looping clips of a shape car.
class ShapeCarAnimation : public Component {
public:
    Ref<Rig> skeletonGraphic;
    std::string idle, move, win, nhaKhoi;

    void Move();
    void Idle();
    void Win();
    void NhaKhoi();
};

/// Shows its object on a bone of the rig on its parent.
class BoneFollower : public Component {
public:
    explicit BoneFollower(std::string boneName) : bone(std::move(boneName)) {}

private:
    void OnFrame() override;

    std::string bone;
};

/// A car that carries the picture of one shape to be matched, laid out in the candy of its colour.
class ShapeCar : public Component {
public:
    Ref<Object> threeShape, fourShape, fiveShape, Tshape, LShape;
    /// The candy of a car that takes any colour.
    Sprite fruitAllGraphic;
    Ref<ShapeCarAnimation> shapeCarAnimation;
    /// Keeps the shape on the car's body as it rocks.
    Ref<BoneFollower> boneUIFollow;
    Ref<Object> smokeGo;
    float MoveTime = 1;

    SubShapeGoal subGoal;
    bool IsComplete = false;
    bool isAll = false;
    /// As this play shows it.
    CandyColor candyColor = CandyColor::Blue;

    void SetUp(const SubShapeGoal& subShapeGoal);
    /// A car that is not moving in is destroyed when it arrives.
    void Move(Ref<Object> endPos, bool moveIn, CallBack complete = {});
    /// Drives off in a cloud of smoke.
    void MoveWin(Ref<Object> endPos);
    void PlayWinAnimation() { shapeCarAnimation->Win(); }
    void NhaKhoi() { shapeCarAnimation->NhaKhoi(); }
    void DeActiveShapes();

private:
    void OnCreate() override { smokeGo->SetActive(false); }
    Ref<Object> PictureOf(ShapeType type) const;
};
