/*
 * Offers the event names as constants and one instance method that sends them. Sending depends on
 * a flag that the asynchronous dependency check sets, so callers may send at any time but early
 * events are lost. Level numbers can be turned into padded text without an instance.
 */
#pragma once

#include "foundation/Singleton.h"

#include <string>

namespace Brannock {

/// The game's one path to the analytics service: `MyFirebase::Instance->SendLogEvent(MyFirebase::CLAIM_QUEST)`.
class MyFirebase : public Singleton<MyFirebase> {
public:
    // These texts go to the service unchanged, so altering a spelling would log the event under
    // another name.
    static constexpr const char* PLAY_ON_OUT_OF_MOVES = "PLAY_ON_OUT_OF_MOVES";
    static constexpr const char* WATCH_VIDEO_OUT_OF_MOVES = "WATCH_VIDEO_OUT_OF_MOVES";
    static constexpr const char* CLAIM_QUEST = "CLAIM_QUEST";
    static constexpr const char* BUTTON_REPLAY = "BUTTON_REPLAY";
    static constexpr const char* OPEN_HOME_SCENE = "OPEN_HOME_SCENE";
    static constexpr const char* OPEN_MAP_SCENE = "OPEN_MAP_SCENE";
    static constexpr const char* OPEN_GAME_SCENE = "OPEN_GAME_SCENE";
    static constexpr const char* SPIN_FREE = "SPIN_FREE";
    static constexpr const char* SPIN_WITH = "SPIN_WITH";
    static constexpr const char* WATHCH_VIDEO_FOR_SPIN = "WATHCH_VIDEO_FOR_SPIN";
    static constexpr const char* WATHCH_VIDEO_ADS_IN_SHOP = "WATHCH_VIDEO_ADS_IN_SHOP";
    static constexpr const char* OPEN_TREASURE_ = "OPEN_TREASURE_";
    static constexpr const char* SKIP_TUTORIAL_ = "SKIP_TUTORIAL_";
    static constexpr const char* OPEN_POPUP_RATE = "OPEN_POPUP_RATE";
    static constexpr const char* CLICK_BUTTON_RATE = "CLICK_BUTTON_RATE";
    static constexpr const char* OPEN_GAME_WITH_NOTIFICATION = "OPEN_GAME_WITH_NOTIFICATION";

    /// An event sent before the service is ready is dropped.
    void SendLogEvent(const std::string& nameEvent);
    /// At least three digits: 7 is "007".
    static std::string FormatLevel(int level);

private:
    void InitInAwake() override;
    // Starts the dependency check, whose answer arrives in OnDependenciesChecked.
    void OnFirstRun() override;
    void OnDependenciesChecked(bool available);

    // False until the check reports the service as available. SendLogEvent reads it at each call,
    // so nothing is queued for later.
    bool isReady = false;
};

} // namespace Brannock
