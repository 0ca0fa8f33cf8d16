// Builds everything that can be built. A missing sprite, rig, clip or skin is a reported error, which fails the test.

#include "board/model/manager/PuzzleMatchManager.h"
#include "board/model/pieces/Bug.h"
#include "board/model/pieces/CandyMonkey.h"
#include "board/model/pieces/Chocolate.h"
#include "board/model/pieces/CounterBomb.h"
#include "board/model/pieces/Rocket.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"
#include "content/modes/Modes.h"
#include "foundation/ObjectPool.h"
#include "meta/rewards/BoxGiftItem.h"
#include "modes/boss/BossController.h"
#include "modes/boss/HitItemController.h"
#include "modes/boss/NewBoss1.h"
#include "modes/boss/NewBoss2.h"
#include "modes/duel/MicroCua.h"
#include "modes/duel/PvpAvatars.h"
#include "modes/frog/FrogAnimation.h"
#include "modes/snail/Snail.h"
#include "platform/animation/AnimationFile.h"
#include "platform/animation/Rig.h"
#include "platform/objects/SceneLoader.h"
#include "scenes/boosters/BoosterController.h"
#include "scenes/flow/SceneTransition.h"
#include "scenes/hud/CollectShapeGoalUI.h"
#include "scenes/hud/CuteAnimal.h"
#include "scenes/hud/GameUi.h"
#include "scenes/hud/GirlAnimationController.h"
#include "scenes/hud/GoalUiElement.h"
#include "scenes/hud/ShapeCar.h"
#include "scenes/popups/LevelCompletePopup.h"
#include "support/TestGame.h"

namespace {

// Collects the parts of one type from the whole object tree, with those on the inactive shelf
// among them. An empty result is reported here, which explains a failing `at(0)` in a caller.
template <class T> std::vector<Ref<T>> Every() {
    auto found = Object::Root().AllInChildren<T>(Search::All);
    EXPECT_FALSE(found.empty()) << typeid(T).name();
    return found;
}

// The rig may sit on the part's own object or further down, so the search goes through its
// children.
Ref<Rig> RigOf(Ref<Component> part) { return part->object->GetInChildren<Rig>(Search::All); }

/// Every `T` names, in these fields, clips that its rig has.
template <class T, class... Fields> void ExpectClips(Fields... fields) {
    for (const Ref<T> part : Every<T>()) {
        // The pack expands to the value of each given field, so two fields lead to two clip names
        // for this part. All the fields must be strings for the list to form.
        for (const std::string& clip : {(*part).*fields...}) {
            EXPECT_TRUE(RigOf(part)->HasClip(clip)) << part->object->name << " lacks \"" << clip << '"';
        }
    }
}

void ExpectEvent(const std::string& rig, const std::string& clip, const std::string& event) {
    const AnimationClip* found = AnimationFile::Load("Rigs/" + rig)->RequireClip(clip);
    // A missing clip ends this helper here, before its events are read through a null pointer.
    ASSERT_TRUE(found);
    // One cue with the right name is enough; when in the clip it comes is not checked.
    EXPECT_THAT(found->events, testing::Contains(testing::Field(&AnimationClip::Cue::name, event))) << rig;
}

/// The game scene, and one of everything that the game makes as it goes, on a shelf where no handler runs.
class Templates : public testing::Test {
protected:
    Templates() {
        // The level has to run first, because the pools and the interface that are searched below
        // belong to the game scene.
        game.Play(SketchLevel({"R R B", "G Y R", "P O G"}));
        shelf = Object::Create("Shelf");
        // The shelf is switched off while it is still empty, so that nothing put on it ever
        // becomes active.
        shelf->SetActive(false);
        for (const std::string& path : Template::Paths()) Shelve(Template::Find(path));
        // `Every` returns a finished list, so the copies added to the tree during the loop do not
        // disturb it.
        for (const auto pool : Every<ObjectPool>()) Shelve(pool->prefab);
        // The characters have to come before the things they make, since the next call looks up
        // the bosses to reach their prefabs.
        ShelveCharacters();
        ShelveWhatTheyMake();
    }

    TestGame game;

private:
    void Shelve(const Template& recipe) const { recipe.Instantiate(shelf); }

    void ShelveCharacters() const {
        for (const BossType type : {BossType::Crocodile, BossType::Fox, BossType::Bear, BossType::Beaver}) {
            Shelve(ClassicBossTemplate(type));
        }
        for (const Template& recipe :
             {AxeBossTemplate(), ParrotTemplate(), DuelOpponentTemplate(), DuelPlayerTemplate()})
            Shelve(recipe);
        // From here on the prefabs are read from parts found in the tree, which by now includes
        // whatever was shelved before. Keep this order when adding to it.
        Shelve(Every<GameUi>().at(0)->goalPrefab);
        for (const auto& [kind, animal] : Every<GoalUiElement>().at(0)->animalPrefabs) Shelve(animal);
        for (const Template& car : Every<CollectShapeGoalUI>().at(0)->shapeCarPrefabs) Shelve(car);
    }

    // These effects and tools are known only to the part that makes them, so a copy of that part
    // must already exist. The first one found serves for all.
    void ShelveWhatTheyMake() const {
        Shelve(Every<NewBoss1>().at(0)->axeToolPrefab);
        Shelve(Every<NewBoss2>().at(0)->parrotFxPrefab);
        Shelve(Every<Rocket>().at(0)->impactPrefab);
        Shelve(Every<CounterBomb>().at(0)->explodeFxPrefab);
    }

    Ref<Object> shelf;
};

TEST_F(Templates, PiecesHaveTheirClips) {
    // The fields hold clip names as text, so a misspelt one compiles and would show up only when
    // the piece tries to play it.
    ExpectClips<Bug>(&Bug::idle1Ani, &Bug::idle2Ani, &Bug::idle3Ani, &Bug::hit2Ani, &Bug::hit3Ani, &Bug::flyAni);
    ExpectClips<CandyMonkey>(&CandyMonkey::idleAni, &CandyMonkey::upAni, &CandyMonkey::dieAni, &CandyMonkey::noAni);
    ExpectClips<Chocolate>(&Chocolate::idleAnimation, &Chocolate::spawnAnimation, &Chocolate::deadAnimation,
                           &Chocolate::eyeIdleAnimation);
    using R = RocketAnimation;
    ExpectClips<R>(&R::idle1, &R::idle2, &R::idle3, &R::from3to2, &R::from2to1, &R::from1todie, &R::active);
    using F = FrogAnimation;
    ExpectClips<F>(&F::idle, &F::movedown, &F::moveup, &F::moveside, &F::nonono, &F::win);
    using S = SnailAnimation;
    ExpectClips<S>(&S::idleAni, &S::moveAni, &S::winAnimation, &S::laclacAni, &S::waitJump);

    const auto chocolate = Every<Chocolate>().at(0);
    // The eye clips are a list and not single strings, so they cannot go through `ExpectClips` and
    // are checked one by one.
    for (const std::string& clip : chocolate->eyeAnimations) EXPECT_TRUE(RigOf(chocolate)->HasClip(clip)) << clip;
    const auto snail = Every<UISnail>().at(0);
    for (const std::string& clip : snail->moveAnimations) EXPECT_TRUE(RigOf(snail)->HasClip(clip)) << clip;
}

TEST_F(Templates, CharactersHaveTheirClips) {
    using B = BossController;
    ExpectClips<B>(&B::idleAni, &B::idelLowAni, &B::hitAni, &B::winIdle, &B::loseAni, &B::gesture01, &B::gesture02);
    using H = HitItemController;
    ExpectClips<H>(&H::startAni, &H::idleAni, &H::impactAni, &H::hitAni);
    using A = NewBoss1Animation;
    ExpectClips<A>(&A::attack, &A::hitMix, &A::gesture1, &A::gesture2, &A::idle, &A::stunidle, &A::lose, &A::win);
    using P = NewBoss2Animation;
    ExpectClips<P>(&P::idle, &P::gesture1, &P::gesture2, &P::attack, &P::lose, &P::win, &P::hit);
    using D = PvpAvatar;
    ExpectClips<D>(&D::idle, &D::win, &D::lose, &D::playerCollect, &D::bossCollect);
    ExpectClips<MicroCua>(&MicroCua::AppearAnimation, &MicroCua::CutAnimation);
    using C = CuteAnimal;
    ExpectClips<C>(&C::appearAni, &C::idleAni, &C::loseAni, &C::questFinishAni, &C::questProgressAni, &C::winAni);
    using G = GirlAnimationController;
    ExpectClips<G>(&G::IdleAni, &G::Gesture1Ani, &G::Gesture2Ani, &G::LoseAni, &G::QuestProgressAni, &G::WinAni);
    for (const auto car : Every<ShapeCarAnimation>()) {
        for (const std::string& clip : {car->idle, car->move, car->win, car->nhaKhoi}) {
            // The car keeps a reference to its own rig, which is asked directly instead of
            // searching for one.
            EXPECT_TRUE(car->skeletonGraphic->HasClip(clip)) << clip;
        }
    }
}

// There are no expectations in the loops: a skin that a rig lacks is reported as an error, and
// that fails the test.
TEST_F(Templates, RigsHaveASkinForEveryColour) {
    for (int index = 0; index < PLAYABLE_COLOR_COUNT; ++index) {
        // Relies on the playable colours having the values from 0 up to the count without a gap.
        const auto color = static_cast<CandyColor>(index);
        const auto& look = PuzzleMatchManager::Instance->candyData.GetCandyColorData(color);
        Every<StripedCandy>().at(0)->fxSkeleton->SetSkin(look.fxName);
        Every<WrappedCandy>().at(0)->fxSkeleton->SetSkin(look.wrappedFxName);
        Every<CandyMonkey>().at(0)->SetSkin(color);
        Every<FrogAnimation>().at(0)->SetSkin(color);
        Every<SnailAnimation>().at(0)->SetSkin(color);
    }
    const auto opponent = Every<PvpBossAnimation>().at(0);
    for (const std::string& skin : opponent->skins) {
        RigOf(opponent)->SetSkin(skin);
        // The opponent's skin names are applied to this rig as well, so both need the same set of
        // names.
        Every<MicroCua>().at(0)->SetSkin(skin);
    }
}

// Without one of these the game would wait for ever.
TEST_F(Templates, ClipsRaiseTheEventsThatTheGameWaitsFor) {
    const auto rocket = Every<RocketAnimation>().at(0);
    // The clip and event names are taken from the live part, so the check follows a change in the
    // code and fails if the rig was not changed with it.
    ExpectEvent("Rocket", rocket->active, rocket->activeEvent);
    const auto mallet = Every<HitItemController>().at(0);
    ExpectEvent("HitItem", mallet->hitAni, mallet->hitEvent);
    const auto boosters = BoosterController::Instance;
    ExpectEvent("Shovel", boosters->shovelAnimation, boosters->shovelBreakEvent);
    // The event name belongs to another part than the clip name, so the two could drift apart
    // without this check.
    ExpectEvent("Twister", boosters->twistAnimationName, Every<SpinEventUtil>().at(0)->eventName);
    ExpectEvent("LevelComplete", "cheer", Every<LevelCompletePopup>().at(0)->completeEvent);
}

TEST_F(Templates, GiftBoxesHaveTheirClips) {
    // The gift boxes belong to the map, so that scene is loaded and given a second to build before
    // the search.
    SceneLoader::Load(SceneName::Map);
    game.Wait(1);
    using B = BoxGiftItem;
    ExpectClips<B>(&B::idleAnim, &B::openableAnim, &B::openAnim, &B::openedAnim);
}

TEST(Scenes, AllOpenWithoutAnError) {
    TestGame game;
    // A level is entered first, so that one has been chosen by the time the game scene is loaded
    // directly.
    game.EnterLevel(1);
    for (const char* scene : {SceneName::Home, SceneName::Map, SceneName::Game}) {
        SceneLoader::Load(scene);
        game.Wait(3);
        // After three seconds the scene must still be the one asked for, so a scene that sends the
        // player elsewhere also fails.
        EXPECT_EQ(SceneLoader::ActiveName(), scene);
    }
}

} // namespace
