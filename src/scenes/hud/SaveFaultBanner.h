#pragma once

#include "foundation/Singleton.h"

#include <string>

class Text;

/// Tells the player, over every scene, that progress is not reaching the disk, and why. It comes down when saving
/// first fails in a run, and again whenever saving fails after it had worked; it goes after `seconds`, or at a tap,
/// and never stops the game. Its builder gives it the ribbon, switched off, with a `Button` on it, and the text.
class SaveFaultBanner : public Singleton<SaveFaultBanner> {
public:
    static constexpr const char* LEAD = "Progress cannot be saved: ";

    Ref<Object> ribbon;
    Ref<Text> message;
    float seconds = 6;

    /// What the banner says; empty while it is not shown.
    std::string Shown() const;
    void Close();

private:
    void InitInAwake() override;
    void OnFrame() override;
    Routine ShowFor(float showSeconds);

    /// Where the ribbon rests while it is shown.
    Vec2 restingPlace{0};
    bool wasFailing = false;
};
