/*
 * Shows a cloud message as an update notice with an update and a later button. OnCreate sets the
 * defaults and shows a message that is already waiting; Show overwrites the defaults with the
 * fields the message carries. The labels get shortened texts while the members keep the full ones,
 * which the later button copies into the shared Announcement before raising OnVersionUpdateClosed.
 * ClearMessageVersion is a separate component that closes the MessengerSystem on its first run.
 */
#include "meta/prompts/UpdateVersionListerner.h"

#include "meta/inbox/MessengerSystem.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PerGame.h"
#include "platform/core/Utf8.h"
#include "platform/draw/Text.h"
#include "platform/json/Json.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"

#include <fmt/format.h>

namespace {
constexpr float SHADE_ALPHA = 0.7f;
constexpr float OPEN_SECONDS = 1;

/// How much of a message's texts the notice and its inbox row can show at a size that still reads. A word is never
/// broken across lines, so a long one shrinks its whole text.
struct Room {
    size_t letters;
    /// Paragraphs, as the line breaks make them; each may wrap onto several lines.
    size_t lines;
    size_t wordLetters;
};
constexpr Room TITLE_ROOM{60, 2, 30};
constexpr Room MESSAGE_ROOM{300, 5, 30};

/// Where a UTF-8 text must be cut to fit the room, or its size when it fits.
size_t EndInRoom(std::string_view text, Room room) {
    size_t letters = 0;
    size_t lines = 1;
    size_t wordLetters = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // Continuation bytes are skipped, so limits count letters rather than bytes and a cut
        // never falls inside a letter.
        if (!Utf8::StartsLetter(text[at])) continue;
        const bool breaks = text[at] == ' ' || text[at] == '\n';
        wordLetters = breaks ? 0 : wordLetters + 1;
        // Spaces and line breaks count as letters too, but they reset the word length. A plain
        // ASCII title of 61 letters in short words is cut at position 60, and a single word of 31
        // letters at position 30.
        if (++letters > room.letters || wordLetters > room.wordLetters) return at;
        // Lines start at 1, so a title with room for two passes its first line break and is cut at
        // the second.
        if (text[at] == '\n' && ++lines > room.lines) return at;
    }
    return text.size();
}

/// The text, or the head of it that fits the room followed by "...".
std::string Fitted(std::string_view text, Room room) {
    const size_t end = EndInRoom(text, room);
    return end == text.size() ? std::string(text) : Utf8::Cut(text, end);
}

/// The same, and named on stderr when it is cut.
std::string FittedAndNamed(std::string_view text, Room room, std::string_view key, std::string_view version) {
    if (EndInRoom(text, room) == text.size()) return std::string(text);
    // The room counts paragraphs and the notice names the breaks between them: 2 gives "one line
    // break", 5 gives "4 line breaks".
    const size_t breaks = room.lines - 1;
    const std::string lineBreaks = breaks == 1 ? "one line break" : fmt::format("{} line breaks", breaks);
    Log::Notice(
        fmt::format("The cloud message of version \"{}\": its {} of {} bytes does not fit the notice ({} letters "
                    "with at most {}, no word over {} letters); only its head is shown",
                    Json::Head(version), key, text.size(), room.letters, lineBreaks, room.wordLetters));
    return Fitted(text, room);
}
} // namespace

std::string UpdateVersionListerner::FittedTitle(std::string_view title) { return Fitted(title, TITLE_ROOM); }
std::string UpdateVersionListerner::FittedMessage(std::string_view message) { return Fitted(message, MESSAGE_ROOM); }

// Returns a reference, so Show and the later button write to the same announcement.
UpdateVersionListerner::Announcement& UpdateVersionListerner::Latest() {
    static PerGame<Announcement> latest;
    return *latest;
}

void UpdateVersionListerner::OnCreate() {
    // The first listener stays; a later one destroys itself before it touches the shared state or
    // subscribes to a button.
    if (Instance) {
        object->Destroy();
        return;
    }
    Instance = this;
    Latest() = {};
    // These values stand in for fields a message leaves out: the store page, and the texts the
    // labels already hold.
    link = App::GetServices().StorePageAddress();
    title = titleText->text;
    message = messageText->text;
    backgroundImage->object->SetActive(false);
    updateButton->onClick.Subscribe(this, &UpdateVersionListerner::OnUpdateButtonClicked);
    laterButton->onClick.Subscribe(this, &UpdateVersionListerner::OnLaterButtonClicked);
    backgroundCloseButton->onClick.Subscribe(this, &UpdateVersionListerner::OnLaterButtonClicked);

    if (const auto cloud = CloudMessageController::Instance) {
        // The exchange empties receiveData, so a later listener does not show the same message
        // again.
        if (const auto data = std::exchange(cloud->receiveData, std::nullopt)) Show(*data);
    }
}

void UpdateVersionListerner::Show(const CloudMessageController::Data& data) {
    AnimateIn();
    Latest().isStoreMessage = false;
    // Arms the later button again for this message.
    isCloseButtonClicked = false;

    // A missing key leaves its target as it was, either the default or the value from an earlier
    // message.
    const auto take = [&data](const char* key, std::string& into) {
        if (const auto found = data.find(key); found != data.end()) into = found->second;
    };
    take("link", link);
    // Read before the texts are fitted, since the log entry for a shortened text names the
    // version.
    take(CloudMessageController::VESRION_KEY, Latest().updateVersion);
    take("title", title);
    take("message", message);
    titleText->text = FittedAndNamed(title, TITLE_ROOM, "title", Latest().updateVersion);
    messageText->text = FittedAndNamed(message, MESSAGE_ROOM, "message", Latest().updateVersion);
}

// Shade and content are set to their starting values, transparent and scaled to zero, before the
// notice is activated, so it does not flash up at full size.
void UpdateVersionListerner::AnimateIn() {
    backgroundImage->color = BLACK.WithAlpha(0);
    Tweens::Fade(backgroundImage, SHADE_ALPHA, OPEN_SECONDS);
    content->SetScale(0);
    Tweens::Scale(content, 1, OPEN_SECONDS).SetEase(Ease::InOutBounce);
    backgroundImage->object->SetActive(true);
}

// Only opens the link and hides the notice; isStoreMessage stays false and OnVersionUpdateClosed
// is not raised.
void UpdateVersionListerner::OnUpdateButtonClicked() {
    App::GetServices().links->Open(link);
    backgroundImage->object->SetActive(false);
}

void UpdateVersionListerner::OnLaterButtonClicked() {
    // The later button and the background share this handler, and the exchange lets only the first
    // click after a Show through, so the event is raised once.
    if (std::exchange(isCloseButtonClicked, true)) return;
    backgroundImage->object->SetActive(false);
    Announcement& latest = Latest();
    latest.isStoreMessage = true;
    latest.updateTitle = title;
    latest.updateMessage = message;
    latest.updateLink = link;
    // Raised last, when the announcement is complete; its version was already filled in by Show.
    OnVersionUpdateClosed.Raise(latest);
}

void ClearMessageVersion::OnFirstRun() { MessengerSystem::Instance().Close(); }
