#pragma once

#include "foundation/Singleton.h"
#include "platform/core/Event.h"

#include <optional>
#include <string>
#include <vector>

struct MoreGameItem {
    std::string gameName;
    std::string gameUrl;
    std::string iconGameUrl;
};

struct MoreGamItemWrapper {
    std::vector<MoreGameItem> items;
};

/// Keeps the list of the makers' other games, which comes from the remote settings.
class MoreGameController : public Singleton<MoreGameController> {
public:
    /// Early, because the buttons read the list when they are created.
    static constexpr int ScriptOrder = -10023;
    static constexpr const char* ItemRemoteKey = "MoreGame";
    static inline Event<> OnMoreGameItemLoaded;

    const std::vector<MoreGameItem>& GetItems() const { return itemsWrapper.items; }

private:
    void InitInAwake() override;
    void OnSettingsUpdated();

    MoreGamItemWrapper itemsWrapper;
};

/// Shows one of the other games and opens its address. It is invisible while there are none.
class MoreGameButton : public Component {
public:
    Ref<Button> mainButton;
    Ref<Text> gameNameText;
    Ref<Image> iconImage;

    void CheckAndLoadMoreGame();
    void ShowMoreGame(const MoreGameItem& item);

private:
    void OnCreate() override;
    void OpenGame();

    std::optional<MoreGameItem> currentItem;
};
