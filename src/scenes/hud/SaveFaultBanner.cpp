/*
 * Polls `Prefs` for a save fault and slides a ribbon in with the reason. `OnFrame` catches the
 * moment a fault begins, and `OnSceneLoaded` repeats the message while the fault lasts. Both go
 * through `Show`, which writes the text and starts the routine `ShowFor`. That routine, or a tap
 * on the ribbon, ends in `Close`.
 */
#include "scenes/hud/SaveFaultBanner.h"

#include "platform/Engine.h"
#include "platform/draw/Text.h"
#include "platform/draw/TextFit.h"
#include "platform/objects/SceneLoader.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"

#include <fmt/format.h>

namespace {

constexpr const char* SHOWING = "Showing";
constexpr float SLIDE_SECONDS = 0.3f;
/// How far above its resting place the ribbon comes from.
constexpr float DROP = 60;

/// What stands in the way of saving, in a player's words. `{}` is the folder.
const char* Told(Files::Cause cause) {
    // Causes without a sentence of their own leave the switch and get the general one below it.
    switch (cause) {
    case Files::Cause::NoRoom: return "There is no room left on the disk to save it.";
    case Files::Cause::NotAllowed: return "The game is not allowed to write in its folder {}.";
    case Files::Cause::InTheWay: return "Something else stands where the game keeps its progress, in {}.";
    case Files::Cause::DiskFault: return "The disk failed while the game was saving to {}.";
    case Files::Cause::Lock: return "The game cannot lock its folder {} against another copy.";
    case Files::Cause::LockFile: return "The lock file in {} cannot be used, so the game cannot keep other copies out.";
    case Files::Cause::TooLarge:
    case Files::Cause::Other: break;
    }
    return "The game cannot write in its folder {}.";
}

} // namespace

std::string SaveFaultBanner::PlainReason(Files::Cause cause, const std::filesystem::path& folder) {
    // The sentence is picked at run time, so it needs `fmt::runtime`. The one for `NoRoom` has no
    // `{}`, and fmt ignores the folder it is given then.
    return fmt::format(fmt::runtime(Told(cause)), folder.string());
}

std::string SaveFaultBanner::Shown() const {
    // The words are still returned during the fade-out, as the ribbon is switched off when that
    // fade ends.
    if (!ribbon || !ribbon->IsActiveInHierarchy()) return {};
    return headline->text + " " + reason->text;
}

void SaveFaultBanner::InitInAwake() {
    // Read before the first `ShowFor`, which moves the ribbon away from this place.
    restingPlace = ribbon->AnchoredPosition();
    ribbon->SetActive(false);
    ribbon->Get<Button>()->onClick.Subscribe(this, &SaveFaultBanner::Close);
    headline->text = HEADLINE;
    SceneLoader::onLoaded.Subscribe(this, &SaveFaultBanner::OnSceneLoaded);
}

void SaveFaultBanner::OnFrame() {
    // A copy that came with a later scene is on its way out.
    if (Instance.Get() != this) return;
    const std::optional<Files::Fault> fault = Prefs::SaveFault();
    // Reacts to the change from working to failing; without `wasFailing` the banner would start
    // again on each frame of a lasting fault.
    if (fault && !wasFailing) Show(fault->Why());
    wasFailing = fault.has_value();
}

/// A player who missed the banner, or closed it, is told again on the next screen.
void SaveFaultBanner::OnSceneLoaded(const std::string& /*scene*/) {
    if (const std::optional<Files::Fault> fault = Prefs::SaveFault()) Show(fault->Why());
}

void SaveFaultBanner::Show(Files::Cause cause) {
    const std::string plain = PlainReason(cause, App::DataFolder());
    // A folder path can be one long word with no place to break, so words are fitted to the width
    // of the text.
    reason->text = TextFit::ShortenLongWords(plain, reason->style, reason->object->Size().x);
    // Ends the wait of an earlier showing, which would otherwise close this one too soon.
    Stop(SHOWING);
    Start(ShowFor(seconds), SHOWING);
}

Routine SaveFaultBanner::ShowFor(float showSeconds) {
    const auto group = ribbon->Get<CanvasGroup>();
    // A fade left over from `Close` would work against the new one and switch the ribbon off when
    // it completes.
    Tweens::KillAll(group);
    Tweens::KillAll(ribbon);
    ribbon->SetActive(true);
    group->alpha = 0;
    group->blocksPointer = true;
    ribbon->SetAnchoredPosition(restingPlace + Vec2(0, DROP));
    Tweens::Fade(group, 1, SLIDE_SECONDS);
    Tweens::AnchoredMove(ribbon, restingPlace, SLIDE_SECONDS);
    // The slide runs within this wait: with the default 6 seconds the ribbon stands still for
    // about 5.7 and is switched off at about 6.3.
    co_await UnscaledSeconds(showSeconds);
    Close();
}

void SaveFaultBanner::Close() {
    Stop(SHOWING);
    const auto group = ribbon->Get<CanvasGroup>();
    // Taps reach what lies below as soon as the fade-out starts, not when it ends.
    group->blocksPointer = false;
    Tweens::Fade(group, 0, SLIDE_SECONDS).OnComplete(this, [this] { ribbon->SetActive(false); });
}
