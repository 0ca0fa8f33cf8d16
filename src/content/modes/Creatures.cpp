// The pieces of the frog and snail modes.

#include "content/board/PieceTemplates.h"
#include "content/board/Sparks.h"
#include "content/modes/Modes.h"
#include "modes/frog/FrogAnimation.h"
#include "modes/frog/FrogPrince.h"
#include "modes/snail/Snail.h"
#include "platform/animation/Rig.h"

namespace {

// The common ground of the snail, the frog and the frog's reward. Piece can be any component with
// an applyWaveEffect field, which is switched off here so that waves leave these pieces out.
template <class Piece> Ref<Piece> AddFixedPiece(Ref<Object> root) {
    PieceTemplates::MakeTouchable(root);
    const Ref<Piece> piece = root->Add<Piece>();
    piece->applyWaveEffect = false;
    return piece;
}

// The rig sits on a child, so the drawing can move apart from the piece on the root. Callers reach
// that child through the returned rig's object.
Ref<Rig> AddBody(Ref<Object> root, const char* rig) {
    return root->AddChild("Body")->Add<Rig>(rig, "idle", Sorting("Gem", 1));
}

} // namespace

void BuildSnail(Ref<Object> root) {
    const Ref<Rig> body = AddBody(root, "Rigs/Snail");
    const auto clips = body->object->Add<SnailAnimation>();
    clips->idleAni = "idle";
    clips->moveAni = "move";
    clips->winAnimation = "win";
    clips->laclacAni = "laclac";
    clips->waitJump = "waitJump";
    AddFixedPiece<Snail>(root)->snailAni = clips;

    // Uses the same rig as the piece, but directly and with clips of its own, so one template
    // serves both the board and the stroll.
    const auto stroll = root->Add<UISnail>();
    stroll->skeletonAnimation = body;
    stroll->moveAnimations = {"stroll", "strollHappy"};
    // Clear of the moves counter, and at a snail's pace.
    stroll->Range = 2.5f;
    stroll->velocity = 1.2f;
}

void BuildFrog(Ref<Object> root) {
    const auto clips = AddBody(root, "Rigs/Frog")->object->Add<FrogAnimation>();
    clips->idle = "idle";
    clips->movedown = "movedown";
    clips->moveup = "moveup";
    clips->moveside = "moveside";
    clips->nonono = "nonono";
    clips->win = "win";
    AddFixedPiece<FrogPrince>(root)->frogAnimaton = clips;
}

void BuildFrogReward(Ref<Object> root) {
    // The reward just idles, so it needs no component to name its clips.
    AddBody(root, "Rigs/FrogReward");
    AddFixedPiece<FrogPrinceReward>(root);
    Sparks::AddLight(root, Sparks::Twinkle(Sparks::GOLD, 2));
}
