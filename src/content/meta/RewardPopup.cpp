/*
 * Builds the reward popup's object tree and registers the builder under RewardPopup::PATH. The
 * RewardPopup component is added first and then receives the parts it has to bring to life: rays,
 * glow, confetti, ribbon, prize and amount. Those parts start at scale zero or inactive, so
 * nothing of the prize shows until something grows or activates them.
 */
#include "meta/rewards/RewardPopup.h"

#include "content/parts/Dialog.h"
#include "platform/draw/Particles.h"

namespace {

ParticleStyle Confetti() {
    return {.sprites = {Sprite("fx/Confetti"), Sprite("fx/Sprinkle"), Sprite("fx/Star")},
            .colors = {Color::Hex(0xff6fa8), Theme::GOLD, Color::Hex(0x62c92e), Color::Hex(0x2fa4f5), WHITE},
            .burst = 70,
            .perSecond = 14,
            .loop = true,
            .lifetime = {1.4f, 2.4f},
            .direction = {20, 160},
            .speed = {700, 1700},
            .gravity = 900,
            .drag = 0.7f,
            .size = {28, 54},
            .rotation = {0, 360},
            .spin = {-300, 300}};
}

/// The popup grows each of these from nothing.
template <class Part> Ref<Part> Shrunk(Ref<Part> part) {
    part->object->SetScale(0);
    return part;
}

void BuildRewardPopup(Ref<Object> root) {
    const Ref<RewardPopup> popup = root->Add<RewardPopup>();
    AnimatePopup(popup, "Animators/Popup", nullptr);
    popup->congratulationScaleDuration = 0.6f;
    // With no panel of its own, its lettering needs a calmer ground than the usual darkening gives.
    AddShade(root, "Dusk", Color::Hex(0x1d173c, 0.75f));
    const Ref<Object> body = AddGroup(root, "Body");

    // Rays, glow, confetti and prize share this centre and are added from back to front, so the
    // icon ends up over its own light.
    const Vec2 prize{0, 110};
    popup->effectRotate = Shrunk(AddPicture(body, "Rays", "ui/Rays", {prize, {480, 480}}))->object;
    popup->glowRewardImage = Shrunk(AddPicture(body, "Glow", "ui/Glow", {prize, {800, 800}}));
    popup->fireWork = AddGroup(body, "Fireworks", {.at = prize})->Add<ParticleEmitter>(Confetti());
    popup->fireWork->inCanvas = true;
    // The style loops without end, so the emitter waits on an inactive object.
    popup->fireWork->object->SetActive(false);
    // What AddRibbon returns sits one level down, so its parent is the object to scale; everything
    // under it then grows together.
    popup->congratulationText = AddRibbon(body, "Congratulations!", {{0, 380}, {860, 170}})->object->Parent();
    popup->congratulationText->SetScale(0);
    popup->rewardImage = Shrunk(AddIcon(body, "Reward", "icons/Coin", {prize, {400, 400}}));
    popup->rewardText =
        Shrunk(AddLabel(body, "Amount", "", Theme::Outlined(104, Hue::Caramel, Theme::GOLD), {{0, -120}, {960, 140}}));
    AddButton(body, "Collect", "Continue", Hue::Green, {.at = {0, -450}})
        ->onClick.Subscribe(popup, &RewardPopup::OnCloseButtonPressed);
}

// Constructing this constant does the registering, so no code has to call the builder.
const RegisteredTemplate rewardPopup{RewardPopup::PATH, BuildRewardPopup};

} // namespace
