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

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr const char* SHOWING = "Showing";
constexpr float SLIDE_SECONDS = 0.3f;
/// How far above its resting place the ribbon comes from.
constexpr float DROP = 60;

/// What stands in the way of saving, told by the words that the system and the game's files use for it. `{}` is the
/// folder.
struct Cause {
    std::array<std::string_view, 5> signs;
    const char* told;
};

const std::array CAUSES{
    Cause{{"another copy"}, "Another copy of the game is using its folder {}."},
    Cause{{"no space left", "quota exceeded", "file too large"}, "There is no room left on the disk to save it."},
    Cause{{"permission denied", "operation not permitted", "read-only file system"},
          "The game is not allowed to write in its folder {}."},
    Cause{{"not a directory", "is a directory", "file exists", "is a link", "is not a file"},
          "Something else stands where the game keeps its progress, in {}."},
    Cause{{"input/output error"}, "The disk failed while the game was saving to {}."},
};
constexpr const char* UNKNOWN_CAUSE = "The game cannot write in its folder {}.";

/// The fault without the folder's name, which may hold any words, in small letters.
std::string Lowered(std::string_view fault, const std::string& folder) {
    std::string lowered(fault);
    for (size_t at = 0; !folder.empty() && (at = lowered.find(folder, at)) != std::string::npos;) {
        lowered.erase(at, folder.size());
    }
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lowered;
}

bool Shows(const Cause& cause, const std::string& fault) {
    return std::ranges::any_of(
        cause.signs, [&](std::string_view sign) { return !sign.empty() && fault.find(sign) != std::string::npos; });
}

} // namespace

std::string SaveFaultBanner::PlainReason(std::string_view fault, const std::filesystem::path& folder) {
    const std::string lowered = Lowered(fault, folder.string());
    const auto cause = std::ranges::find_if(CAUSES, [&](const Cause& each) { return Shows(each, lowered); });
    return fmt::format(fmt::runtime(cause == CAUSES.end() ? UNKNOWN_CAUSE : cause->told), folder.string());
}

std::string SaveFaultBanner::Shown() const {
    if (!ribbon || !ribbon->IsActiveInHierarchy()) return {};
    return headline->text + " " + reason->text;
}

void SaveFaultBanner::InitInAwake() {
    restingPlace = ribbon->AnchoredPosition();
    ribbon->SetActive(false);
    ribbon->Get<Button>()->onClick.Subscribe(this, &SaveFaultBanner::Close);
    headline->text = HEADLINE;
    SceneLoader::onLoaded.Subscribe(this, &SaveFaultBanner::OnSceneLoaded);
}

void SaveFaultBanner::OnFrame() {
    // A copy that came with a later scene is on its way out.
    if (Instance.Get() != this) return;
    const std::optional<std::string> fault = Prefs::SaveFault();
    if (fault && !wasFailing) Show(*fault);
    wasFailing = fault.has_value();
}

/// A player who missed the banner, or closed it, is told again on the next screen.
void SaveFaultBanner::OnSceneLoaded(const std::string& /*scene*/) {
    if (const std::optional<std::string> fault = Prefs::SaveFault()) Show(*fault);
}

void SaveFaultBanner::Show(const std::string& fault) {
    const std::string plain = PlainReason(fault, App::DataFolder());
    reason->text = TextFit::ShortenLongWords(plain, reason->style, reason->object->Size().x);
    Stop(SHOWING);
    Start(ShowFor(seconds), SHOWING);
}

Routine SaveFaultBanner::ShowFor(float showSeconds) {
    const auto group = ribbon->Get<CanvasGroup>();
    Tweens::KillAll(group);
    Tweens::KillAll(ribbon);
    ribbon->SetActive(true);
    group->alpha = 0;
    group->blocksPointer = true;
    ribbon->SetAnchoredPosition(restingPlace + Vec2(0, DROP));
    Tweens::Fade(group, 1, SLIDE_SECONDS);
    Tweens::AnchoredMove(ribbon, restingPlace, SLIDE_SECONDS);
    co_await UnscaledSeconds(showSeconds);
    Close();
}

void SaveFaultBanner::Close() {
    Stop(SHOWING);
    const auto group = ribbon->Get<CanvasGroup>();
    group->blocksPointer = false;
    Tweens::Fade(group, 0, SLIDE_SECONDS).OnComplete(this, [this] { ribbon->SetActive(false); });
}
