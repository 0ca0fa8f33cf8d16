/*
 * Builds a hidden settings panel whose round buttons fan out from a corner of the screen, in a
 * short form for home and a fuller one for a level. `Fan` gives each button its place in order of
 * adding, and `Bind` ties a button to a method of the popup and returns its object for the popup's
 * fields. The popup component is made before the buttons, since their clicks are subscribed to it.
 * The number of buttons told to `Fan` has to match the number added.
 */
#include "content/popups/PausePanel.h"

#include "content/popups/PopupParts.h"
#include "scenes/controls/SpriteSwapper.h"
#include "scenes/popups/ShopPopup.h"

#include <cmath>

namespace {

/// Lays buttons along a quarter circle around a corner of the screen, from the side edge to the other.
class Fan {
public:
    // Needs a count of at least 2, since `Add` divides by the number of gaps.
    Fan(Ref<Object> panel, Vec2 corner, Vec2 offset, int count)
        : parent(panel), anchor(corner), origin(offset), gaps(static_cast<float>(count - 1)) {}

    Ref<AnimatedButton> Add(std::string name, std::string_view glyph, Hue hue) {
        constexpr float RADIUS_PER_GAP = 115;
        // The counter moves on with each call, so the order of adding is the order along the arc.
        // Four buttons stand at 0, 30, 60 and 90 degrees, three at 0, 45 and 90.
        const float angle = 90 * RADIANS_PER_DEGREE * static_cast<float>(added++) / gaps;
        // Turns the corner into a direction towards the middle of the screen: the top right {1, 1}
        // becomes {-1, -1}, the top left {0, 1} becomes {1, -1}.
        const Vec2 inwards = 1.f - 2.f * anchor;
        // The radius grows with the number of gaps, which keeps neighbours about 181 apart along
        // the arc whatever the count. With four buttons at the top right it is 345: the first lies
        // at {0, -345}, straight below the origin, and the last at {-345, 0}, level with it.
        const Vec2 reach = Vec2(std::sin(angle), std::cos(angle)) * inwards * RADIUS_PER_GAP * gaps;
        const auto button =
            AddRoundButton(parent, std::move(name), glyph, hue, {.at = origin + reach, .anchor = anchor});
        button->object->Add<CanvasGroup>();
        return button;
    }

    /// A button whose glyph is the icon of its name, followed by "On" or "Off".
    Ref<AnimatedButton> AddSwitch(const std::string& name) {
        const std::string glyph = "icons/" + name;
        const Ref<AnimatedButton> button = Add(name, glyph + "On", Hue::Blue);
        // Sits on the child "Glyph" that `AddRoundButton` makes, so the icon changes and the round
        // button behind it doesn't. For "Sound" the pictures are "icons/SoundOn" and
        // "icons/SoundOff".
        const Ref<SpriteSwapper> swapper = button->object->FindChild("Glyph")->Add<SpriteSwapper>();
        swapper->enabledSprite = Sprite(glyph + "On");
        swapper->disabledSprite = Sprite(glyph + "Off");
        return button;
    }

private:
    Ref<Object> parent;
    Vec2 anchor, origin;
    float gaps;
    int added = 0;
};

Ref<Object> Bind(Ref<AnimatedButton> button, Ref<InGameSettingsPopup> panel, void (InGameSettingsPopup::*action)()) {
    button->onClick.Subscribe(panel, action);
    return button->object;
}

void AddCoinsAndShop(Ref<Object> panel) {
    const Counter coins = AddCoinCounter(panel, {{0, -230}, {320, 84}});
    // The component that opens the shop lives on the pill and also owns the subscription, so the
    // pause popup takes no part in it.
    AddShopButton(coins)->onClick.Subscribe(coins.pill->Add<OpenShop>(), &OpenShop::ShowShop);
}

} // namespace

Ref<InGameSettingsPopup> AddPausePanel(Ref<Object> screen, Vec2 corner, Vec2 offset, bool isHomeSetting) {
    const Ref<Object> root = AddLayer(screen, "PausePanel");
    // Off from the start, so the panel stays hidden until something activates it.
    root->SetActive(false);
    root->Add<CanvasGroup>();
    const Ref<InGameSettingsPopup> panel = root->Add<InGameSettingsPopup>();
    panel->isHomeSetting = isHomeSetting;
    panel->AnimationDuration = 0.3f;
    panel->backGroundMaxAlpha = 0.7f;
    panel->animationEase = Ease::OutBack;
    panel->hideTranform = AddGroup(root, "Origin", {.at = offset, .anchor = corner});
    panel->backgroundImage = AddShade(root, "Resume", panel->startColor);
    // The shade is itself a button, so a tap beside the others lands here and doesn't reach the
    // scene below.
    panel->backgroundImage->object->Add<Button>()->onClick.Subscribe(panel,
                                                                     &InGameSettingsPopup::OnBackgroundButtonClicked);
    if (!isHomeSetting) {
        AddLabel(panel->backgroundImage->object, "Title", "Paused", Theme::Outlined(130), {{0, 60}});
        AddLabel(panel->backgroundImage->object, "Hint", "Tap to play on", Theme::Outlined(56), {{0, -60}});
        AddCoinsAndShop(root);
        // The scene's own pause button lies under the shade.
        const Place origin{.at = offset, .anchor = corner};
        // Takes the corner and offset of the fan's own origin, so the other buttons spread around
        // it.
        Bind(AddRoundButton(root, "Pause", "icons/Play", Hue::Pink, origin), panel, &InGameSettingsPopup::Hide);
    }

    // Sound, music and exit make three; a level adds replay. If the count were 4 with three
    // buttons added, the exit would stop at 60 degrees and leave the end of the arc empty.
    Fan fan(root, corner, offset, isHomeSetting ? 3 : 4);
    panel->soundButton = Bind(fan.AddSwitch("Sound"), panel, &InGameSettingsPopup::OnSoundButtonClicked);
    panel->musicButton = Bind(fan.AddSwitch("Music"), panel, &InGameSettingsPopup::OnMusicButtonClicked);
    if (!isHomeSetting) {
        // Added between music and exit to keep the exit last on the arc. Its click goes to a
        // component of its own, which holds the panel, so `Bind` doesn't fit. On the home screen
        // `replayButton` is left unset.
        const Ref<AnimatedButton> button = fan.Add("Replay", "icons/Replay", Hue::Green);
        const Ref<ReplayGameButton> replay = button->object->Add<ReplayGameButton>();
        replay->settingPopup = panel;
        button->onClick.Subscribe(replay, &ReplayGameButton::RestartGame);
        panel->replayButton = button->object;
    }
    panel->exitButton =
        Bind(fan.Add("Exit", "icons/Exit", Hue::Orange), panel, &InGameSettingsPopup::OnExitButtonClicked);
    return panel;
}
