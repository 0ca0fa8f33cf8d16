/*
 * Offers small components for trying rig clips and object movement by hand. Stores and their
 * tester refer to each other: the tester makes a store per clip that points back to it, and
 * running a store passes it to the tester, which queues or plays the clip.
 */
#include "devtools/demos/AnimationDemos.h"

#include "platform/animation/AnimationFile.h"
#include "platform/core/Input.h"
#include "platform/tween/Tween.h"
#include "scenes/flights/MovementUtils.h"

#include <stdexcept>

void AnimationStore::Run() const {
    if (testSpine) testSpine->RunAnimation(*this);
}

std::vector<std::string> AnimationStore::AnimationList() const {
    return testSpine ? testSpine->GetListAnimation() : std::vector<std::string>();
}

std::vector<std::string> TestSpineAnimation::GetListAnimation() const {
    std::vector<std::string> names;
    // Without the rig or its file the list is empty, and `LoadAnimations` then leaves no stores.
    if (!skeAnimation || !skeletonData) return names;
    for (const auto& [name, clip] : skeletonData->clips) names.push_back(name);
    return names;
}

void TestSpineAnimation::LoadAnimations() {
    // Repeated calls therefore add no duplicates, but settings changed on the earlier stores are
    // lost.
    animationStores.clear();
    for (const std::string& name : GetListAnimation()) {
        // The other fields keep their defaults, so a new store plays its clip once on track 0.
        animationStores.push_back({.testSpine = this, .animationName = name});
    }
}

void TestSpineAnimation::RunAnimation(const AnimationStore& store) const {
    const Repeat repeat = store.isLoop ? Repeat::Loop : Repeat::Once;
    if (store.RunType == RunAnimationType::ADD) {
        skeAnimation->Queue(store.animationName, repeat, store.track);
    } else {
        skeAnimation->Play(store.animationName, repeat, store.track);
    }
}

void SetAnimationSpineTest::OnActivate() {
    const Ref<Rig> skeAni = Get<Rig>();
    if (!skeAni) throw std::runtime_error("skeAni");
    skeAni->Play(animationName, Repeat::Loop);
}

void TestAni::OnFrame() {
    if (!Input::KeyPressed("Space")) return;
    graphic->object->SetActive(!graphic->object->IsActive());
    // Runs on each press, also when the rig has just been switched off.
    graphic->ClearTracks();
    graphic->Play(normalAni);
}

void TestRocket::Test() const {
    for (int count = 0; count < Number; ++count) Get<Rig>()->Queue(animationName);
}

void TestCollectMove::Start1() const {
    constexpr Vec2 TARGET{0, 5};
    constexpr float SECONDS = 3;
    Tweens::Move(moveObject, TARGET, SECONDS).SetEase(curver);
}

void TestCollectMove::TestMove() const {
    // Goes back to the start first, so the flight can be tried repeatedly.
    moveObject->SetPosition(startMove->Position());
    MovementUtils::MoveTileToUiPos(moveObject, endMove->Position(), {});
}
