#include "meta/prompts/MoreGames.h"

#include "foundation/RandomPicks.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/draw/Text.h"
#include "platform/json/Json.h"
#include "platform/json/JsonMapper.h"
#include "platform/services/Services.h"
#include "platform/services/WebAddress.h"
#include "platform/services/WebPictures.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"

#include <fmt/format.h>

BOOST_DESCRIBE_STRUCT(MoreGameItem, (), (gameName, gameUrl, iconGameUrl))
BOOST_DESCRIBE_STRUCT(MoreGamItemWrapper, (), (items))

namespace {

/// A game whose button could open nothing is left out, named on stderr.
void LeaveOutGamesWithoutAddress(std::vector<MoreGameItem>& items) {
    size_t number = 0;
    std::erase_if(items, [&number](const MoreGameItem& item) {
        ++number;
        if (WebAddress::IsValid(item.gameUrl)) return false;
        Log::Notice(fmt::format("{}: item {} (\"{}\") has the address \"{}\", which is no http or https address; "
                                "the game is left out",
                                MoreGameController::ItemRemoteKey, number, Json::Head(item.gameName),
                                Json::Head(item.gameUrl)));
        return true;
    });
}

/// The most of a name that two lines under the icon show at a size that still reads.
constexpr size_t NAME_LETTERS = 60;
constexpr size_t NAME_LINES = 2;

/// Where a UTF-8 name must be cut to fit `NAME_LETTERS` on `NAME_LINES`, or its size when it fits.
size_t EndOfHead(std::string_view name) {
    size_t letters = 0;
    size_t lines = 1;
    for (size_t at = 0; at < name.size(); ++at) {
        if (name[at] == '\n' && ++lines > NAME_LINES) return at;
        if (Utf8::StartsLetter(name[at]) && ++letters > NAME_LETTERS) return at;
    }
    return name.size();
}

/// The name as the button shows it: whole, or the head that fits followed by "...".
std::string Shown(const std::string& name) {
    const size_t end = EndOfHead(name);
    return end == name.size() ? name : Utf8::Cut(name, end);
}

/// A name too long for the button is kept whole in the list, and only its head is shown, so it is named on stderr.
void NoteLongNames(const std::vector<MoreGameItem>& items) {
    size_t number = 0;
    for (const MoreGameItem& item : items) {
        ++number;
        if (EndOfHead(item.gameName) == item.gameName.size()) continue;
        Log::Notice(fmt::format("{}: item {} has a name of {} bytes (\"{}\"), more than {} letters on {} lines; only "
                                "its head is shown",
                                MoreGameController::ItemRemoteKey, number, item.gameName.size(),
                                Json::Head(item.gameName), NAME_LETTERS, NAME_LINES));
    }
}

} // namespace

void MoreGameController::InitInAwake() {
    App::GetServices().remoteSettings->Listen(WhileAlive(this, [this] { OnSettingsUpdated(); }));
}

void MoreGameController::OnSettingsUpdated() {
    const std::string text = App::GetServices().remoteSettings->GetString(ItemRemoteKey);
    if (text.empty()) return;
    try {
        auto received = Json::Read<MoreGamItemWrapper>(text, ItemRemoteKey);
        LeaveOutGamesWithoutAddress(received.items);
        NoteLongNames(received.items);
        if (received.items.empty()) return;
        itemsWrapper = std::move(received);
        OnMoreGameItemLoaded.Raise();
    } catch (const Json::Error& error) {
        Log::Notice(error.what());
    }
}

void MoreGameButton::OnCreate() {
    mainButton->onClick.Subscribe(this, &MoreGameButton::OpenGame);
    CheckAndLoadMoreGame();
    MoreGameController::OnMoreGameItemLoaded.Subscribe(this, &MoreGameButton::CheckAndLoadMoreGame);
}

void MoreGameButton::CheckAndLoadMoreGame() {
    const std::vector<MoreGameItem>& items = MoreGameController::Instance->GetItems();
    object->SetScale(items.empty() ? 0.f : 1.f);
    if (!items.empty()) ShowMoreGame(ExtensionUtil::PickARandom(items));
}

void MoreGameButton::ShowMoreGame(const MoreGameItem& item) {
    currentItem = item;
    gameNameText->text = Shown(item.gameName);
    if (item.iconGameUrl.empty()) return;
    const auto showIcon = [this, address = item.iconGameUrl](const Sprite& icon) {
        // Another game may have been picked while this icon was on its way.
        if (icon && currentItem->iconGameUrl == address) iconImage->sprite = icon;
    };
    WebPictures::Fetch(item.iconGameUrl, Vec2i(iconImage->object->Size()), WhileAlive(this, showIcon));
}

void MoreGameButton::OpenGame() {
    if (currentItem) App::GetServices().links->Open(currentItem->gameUrl);
}
