#pragma once

#include "platform/objects/Object.h"

#include <functional>

class Image;
class Text;

/// The templates that the local ad networks show. The game registers them; a network whose template is missing has
/// no ad to load.
namespace AdTemplates {

/// Its root is a canvas, with the banner itself as the child `BANNER_STRIP`, which the network puts in its place.
inline constexpr const char* BANNER = "Ads/Banner";
inline constexpr const char* BANNER_STRIP = "Strip";
/// The roots of these two carry an `AdCard`.
inline constexpr const char* INTERSTITIAL = "Ads/Interstitial";
inline constexpr const char* REWARDED = "Ads/Rewarded";

} // namespace AdTemplates

/// A full-screen ad while it is up. It stays until it is closed, or until its time has run out if it has one.
class AdCard : public Component {
public:
    /// 0 for a card without a time.
    float seconds = 0;
    /// These two show the time of a card that has one.
    Ref<Image> progress;
    Ref<Text> countdown;
    /// Runs once, and is set by the network.
    std::function<void(bool watchedToTheEnd)> onClosed;

    void Close();

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowTime() const;

    float watched = 0;
};
