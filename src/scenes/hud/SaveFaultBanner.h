#pragma once

#include "foundation/Singleton.h"

#include <filesystem>

namespace Files {
enum class Cause;
}
#include <string>
#include <string_view>

class Text;

/// Tells the player, over every scene, that progress is not reaching the disk, and why in plain words. It comes down
/// when saving first fails in a run, whenever saving fails after it had worked, and on each new scene while saving
/// still fails; it goes after `seconds`, or at a tap, and never stops the game. Its builder gives it the ribbon,
/// switched off and clear of the top bars' controls, with a `Button` on it, and its two texts.
class SaveFaultBanner : public Singleton<SaveFaultBanner> {
public:
    static constexpr const char* HEADLINE = "Progress cannot be saved.";

    Ref<Object> ribbon;
    Ref<Text> headline;
    Ref<Text> reason;
    float seconds = 6;

    /// What the banner says, its headline and then the reason; empty while it is not shown.
    std::string Shown() const;
    void Close();

    /// Why saving fails, as a player would say it: what stands in the way, naming the folder where that helps.
    static std::string PlainReason(Files::Cause cause, const std::filesystem::path& folder);

private:
    void InitInAwake() override;
    void OnFrame() override;
    void OnSceneLoaded(const std::string& scene);
    void Show(Files::Cause cause);
    Routine ShowFor(float showSeconds);

    /// Where the ribbon rests while it is shown.
    Vec2 restingPlace{0};
    bool wasFailing = false;
};
