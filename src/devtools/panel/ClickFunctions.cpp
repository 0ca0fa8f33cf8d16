// The methods that are buttons of the inspector. They are marked here, so that the game includes no developer tool.

#include "devtools/panel/Inspector.h"

#include "board/engine/GameBoard.h"
#include "devtools/capture/CaptureLevelUtil.h"
#include "devtools/capture/TileCapture.h"
#include "devtools/demos/AnimationDemos.h"
#include "devtools/demos/DrawingDemos.h"
#include "devtools/demos/LanguageDemos.h"
#include "devtools/panel/Cheats.h"
#include "modes/frog/FrogAnimation.h"
#include "modes/lines/DrawLinePathController.h"
#include "modes/snail/Snail.h"
#include "scenes/hud/TopHubUIController.h"
#include "scenes/map/LevelScene.h"
#include "tutorial/TutorialDialog.h"

#include <algorithm>
#include <type_traits>

namespace {

// Turns a method of `T` into a button entry: class name, label and position, a test that holds
// while at least one `T` is found, and the action. Both the test and the action look the objects
// up anew on each call, so an entry holds no component and can be made before any exists.
template <class T, class Call>
ClickFunction MarkMethod(const char* className, const char* methodName, ClickDrawPosition position, Call call) {
    ClickFunctionAttribute attribute(methodName);
    attribute.position = position;
    // `call` is captured by value because the returned entry outlives this function.
    const auto callOnEach = [call] {
        for (const Ref<T> target : Object::FindAll<T>()) {
            // Decided at compile time from the method's return type. `CaptureTileEditor::Start1`
            // returns a `Routine`, which has to be handed to `Start`; `CaptureLevelUtil::Cap`
            // returns nothing and starts its routine itself, so it takes the other branch.
            if constexpr (std::is_same_v<decltype(call(*target)), Routine>) {
                target->Start(call(*target));
            } else {
                call(*target);
            }
        }
    };
    return {className, attribute, [] { return !Object::FindAll<T>().empty(); }, callOnEach};
}

} // namespace

// Makes the strings from the identifiers, so label and method cannot drift apart, and a renamed
// method stops compiling here. For example, (TOP, GameBoard, ShowCanSwap) passes "GameBoard",
// "ShowCanSwap" and `ClickDrawPosition::TOP`. The lambda returns the method's result, which
// `MarkMethod` needs to recognise routines. It also works for static methods such as
// `RelecttionDemo::Test`.
#define CLICK_FUNCTION(position, Class, Method)                                                                        \
    MarkMethod<Class>(#Class, #Method, ClickDrawPosition::position, [](auto& target) { return target.Method(); })

// A new button needs one more entry here; its method must be public and callable without
// arguments.
std::vector<ClickFunction> ClickFunction::All() {
    std::vector<ClickFunction> all{
        CLICK_FUNCTION(TOP, CaptureLevelUtil, Cap),
        CLICK_FUNCTION(TOP, CaptureTileEditor, Start1),
        CLICK_FUNCTION(TOP, SetLimitMoveToOne, SetMoveToOne),
        CLICK_FUNCTION(TOP, TestMirror, TestQuest),
        CLICK_FUNCTION(TOP, TestMirror, TestStar),
        CLICK_FUNCTION(TOP, GameBoard, ApplyGravityTest),
        CLICK_FUNCTION(TOP, GameBoard, ShowCanSwap),
        CLICK_FUNCTION(TOP, GameBoard, CheckCorrectTilePosition),
        CLICK_FUNCTION(TOP, GameBoard, ShowTestFindBottoom),
        CLICK_FUNCTION(TOP, TopHubUIController, KillBossBGTest),
        CLICK_FUNCTION(TOP, TopHubUIController, KillNewBoss1BgTest),
        CLICK_FUNCTION(TOP, TopHubUIController, KillNewBoss2BgTest),
        CLICK_FUNCTION(TOP, TopHubUIController, KillNewBossPVPBgTest),
        CLICK_FUNCTION(TOP, TopHubUIController, CollectTeddyBGTest),
        CLICK_FUNCTION(TOP, TopHubUIController, CollectShapeBGTest),
        CLICK_FUNCTION(TOP, TopHubUIController, CollectComonBGTest),
        CLICK_FUNCTION(TOP, TutorialDialog, Hide),
        CLICK_FUNCTION(TOP, TutorialDialog, TestShowFromTop),
        CLICK_FUNCTION(TOP, LevelScene, TestMoveGiftBoxTest),
        CLICK_FUNCTION(TOP, FrogAnimation, TestSkin),
        CLICK_FUNCTION(TOP, UISnail, TestFlipFalse),
        CLICK_FUNCTION(TOP, UISnail, TestFlipTrue),
        CLICK_FUNCTION(TOP, UISnail, Print),
        CLICK_FUNCTION(TOP, DrawLinePathController, TestLine),
        CLICK_FUNCTION(BOTTOM, DrawBackground, DrawBoard),
        CLICK_FUNCTION(BOTTOM, MeshDrawDemo, CreateMeshDemo),
        CLICK_FUNCTION(BOTTOM, RelecttionDemo, Test),
        CLICK_FUNCTION(BOTTOM, TestSpineAnimation, LoadAnimations),
        CLICK_FUNCTION(BOTTOM, TestAnimationABC, SetAnimation),
        CLICK_FUNCTION(BOTTOM, TestAnimationABC, SetColor),
        CLICK_FUNCTION(BOTTOM, TestCollectMove, Start1),
        CLICK_FUNCTION(BOTTOM, TestCollectMove, TestMove),
        CLICK_FUNCTION(BOTTOM, TestRocket, Test),
    };
    // Groups the buttons by the order of the position enum. The sort is stable, so those with the
    // same position keep the order in which they are listed above.
    std::ranges::stable_sort(all, {}, [](const ClickFunction& function) { return function.attribute.position; });
    return all;
}

#undef CLICK_FUNCTION
