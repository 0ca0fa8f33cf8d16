#pragma once

#include "platform/animation/Rig.h"
#include "platform/objects/Object.h"
#include "platform/tween/Ease.h"

struct AnimationFile;
class TestSpineAnimation;

enum class RunAnimationType { SET, ADD };

/// One way to play one clip of a `TestSpineAnimation`.
struct AnimationStore {
    Ref<TestSpineAnimation> testSpine;
    RunAnimationType RunType = RunAnimationType::SET;
    std::string animationName;
    bool isLoop = false;
    int track = 0;

    void Run() const;
    std::vector<std::string> AnimationList() const;
};

/// Lists the clips of a rig and plays them.
class TestSpineAnimation : public Component {
public:
    Ref<Rig> skeAnimation;
    /// The file that `skeAnimation` plays.
    std::shared_ptr<const AnimationFile> skeletonData;
    std::vector<AnimationStore> animationStores;

    std::vector<std::string> GetListAnimation() const;
    /// Makes one store for each clip.
    void LoadAnimations();
    void RunAnimation(const AnimationStore& store) const;
};

/// Loops a clip of the rig on its object whenever it is switched on.
class SetAnimationSpineTest : public Component {
public:
    std::string animationName;

private:
    void OnActivate() override;
};

/// On each press of Space, switches a rig on or off and starts a clip afresh.
class TestAni : public Component {
public:
    Ref<Rig> graphic;
    std::string normalAni;

private:
    void OnFrame() override;
};

/// Tries a looping clip and a tint on a rig.
class TestAnimationABC : public Component {
public:
    Ref<Rig> ske;
    Color myColor = Color::Hex(0xffeb04);
    std::string AnimationName;

    void SetAnimation() const { ske->Play(AnimationName, Repeat::Loop); }
    void SetColor() const { ske->color = myColor; }
};

/// Queues a clip several times on the rig on its object.
class TestRocket : public Component {
public:
    std::string animationName;
    int Number = 0;

    void Test() const;
};

/// Tries an easing curve, and the flight of a collected piece. The flight needs a game scene.
class TestCollectMove : public Component {
public:
    Curve curver;
    Ref<Object> startMove, endMove, moveObject;

    void Start1() const;
    void TestMove() const;
};
