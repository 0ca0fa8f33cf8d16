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

constexpr size_t NAME_LETTERS = 20;

/// Where a UTF-8 name must be cut to fit one line of `NAME_LETTERS`, or its size when it fits.
size_t EndOfHead(std::string_view name) {
    size_t letters = 0;
    for (size_t at = 0; at < name.size(); ++at) {
        if (name[at] == '\n' || (Utf8::StartsLetter(name[at]) && ++letters > NAME_LETTERS)) return at;
    }
    return name.size();
}

/// A name is shown on one line under the icon, so a longer one is cut there, named on stderr.
void FitNames(std::vector<MoreGameItem>& items) {
    size_t number = 0;
    for (MoreGameItem& item : items) {
        ++number;
        const size_t end = EndOfHead(item.gameName);
        if (end == item.gameName.size()) continue;
        Log::Notice(fmt::format("{}: item {} has a name of {} bytes (\"{}\"), more than one line of {} letters; only "
                                "its head is shown",
                                MoreGameController::ItemRemoteKey, number, item.gameName.size(),
                                Json::Head(item.gameName), NAME_LETTERS));
        item.gameName = item.gameName.substr(0, end) + "...";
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
        FitNames(received.items);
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
    gameNameText->text = item.gameName;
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
