// Where coins are earned and spent: the coin shop, the booster offer, and the lives with their bar.

#include "board/model/manager/CoinsSystem.h"
#include "content/board/Sparks.h"
#include "content/popups/PopupParts.h"
#include "foundation/GameSetting.h"
#include "platform/animation/Animator.h"
#include "scenes/lives/BuyLivesBar.h"
#include "scenes/lives/BuyLivesPopup.h"
#include "scenes/map/LevelScene.h"
#include "scenes/popups/BuyBoostersPopup.h"
#include "scenes/popups/ShopPopup.h"
#include "services/ads/IAPButton.h"

namespace {

// Five hearts of 130 with gaps of 12 take 698 of the row's 740 units. A sixth would need 840, so
// raising this number also calls for smaller hearts or a wider row.
constexpr int HEARTS_SHOWN = 5;

void AddVideoRow(Ref<ShopPopup> popup, Ref<Object> body, const Counter& coins) {
    const Ref<Object> row = AddPicture(body, "VideoRow", "ui/Row", {{0, -70}, {740, 560}})->object;
    AddRays(row, {{0, 125}, {330, 330}});
    AddIcon(row, "Pile", "icons/CoinPileMedium", {{0, 130}, {250, 250}});

    // The offer component sits on the row, not on the button, and the button's press is passed on
    // to it. It gets the counter's text and icon as the target of the coins that are won, and the
    // popup itself.
    const Ref<IAPButton> offer = row->Add<IAPButton>();
    offer->rewardCoinText = AddLabel(row, "Reward", "", Theme::Heading(64), {{0, -35}, {600, 84}});
    offer->targetText = coins.count;
    offer->targetTran = coins.icon->object;
    offer->shopPopup = popup;
    AddVideoButton(row, "Watch a video", {{0, -170}, {620, 140}})
        ->onClick.Subscribe(offer, &IAPButton::OnButtonPressed);
}

void BuildShopPopup(Ref<Object> root) {
    const Ref<ShopPopup> popup = root->Add<ShopPopup>();
    const Ref<Object> body = AddDialog(popup, "Coin shop", {880, 880}).body;
    // This function adds no Animator itself, so the root must already have one when these lines
    // run; keep them after AddDialog.
    root->Get<Animator>()->ExpectEvent("Open", "Shown");
    // The event's name is ignored, so any event from this animator calls OnShow. If another event
    // is added to the animations, this needs a check of the name.
    root->Get<Animator>()->onEvent.Subscribe(popup, [popup](const std::string& /*shown*/) { popup->OnShow(); });

    // The flying coins count this one up, so it does not follow the balance by itself.
    const Counter coins = AddCounter(body, "Coins", "icons/Coin", {{0, 275}, {320, 84}});
    coins.count->text = std::to_string(CoinsSystem::Coin());
    AddVideoRow(popup, body, coins);
    AddCloseButton(body)->onClick.Subscribe(popup, &ShopPopup::OnclickCloseButton);
}

// The description picture is found by its name: "icons/Shovel" leads to "icons/ShovelDescription".
// A new booster therefore needs both sprites, named in this way.
BoosterShopInfo ShopRow(BoosterType type, std::string name, const std::string& sprite) {
    return {.type = type,
            .boosterName = std::move(name),
            .icon = Sprite(sprite),
            .descriptionSprite = Sprite(sprite + "Description")};
}

void BuildBuyBoostersPopup(Ref<Object> root) {
    const Ref<BuyBoostersPopup> popup = root->Add<BuyBoostersPopup>();
    popup->boosterInfos = {ShopRow(BoosterType::Shovel, "Shovel", "icons/Shovel"),
                           ShopRow(BoosterType::Bulldozer, "Bulldozer", "icons/Bulldozer"),
                           ShopRow(BoosterType::ExtraMoves, "Extra moves", "icons/ExtraMoves"),
                           ShopRow(BoosterType::Blender, "Blender", "icons/Blender")};
    const Dialog dialog = AddDialog(popup, "Booster", {900, 1200});
    const Ref<Object> body = dialog.body;
    // The dialog's title doubles as the booster's name, so "Booster" is just the text it starts
    // with.
    popup->boosterNameText = dialog.title;

    AddRays(body, {{0, 350}, {360, 360}});
    // Built with the shovel's pictures to begin with; the popup keeps both images and has the
    // sprites for the other boosters in boosterInfos.
    popup->boosterImage = AddIcon(body, "Booster", "icons/Shovel", {{0, 350}});
    popup->boosterAmountText = AddLabel(body, "Amount", "", Theme::Outlined(84, Hue::Pink), {{175, 280}});
    popup->boosterDescriptionImage = AddIcon(body, "Description", "icons/ShovelDescription", {{0, 50}});

    const auto buy = AddIconButton(body, "Buy", "icons/Coin", "", Hue::Green, {{0, -215}, {420, 150}});
    // The button is made with no caption, and its label becomes the price beside the coin.
    popup->boosterCostText = LabelOf(buy);
    buy->onClick.Subscribe(popup, &BuyBoostersPopup::OnBuyButtonPressed);
    // The reward is written into the caption as the popup is built: a RewardCoinVideo of 20 would
    // read "+20 coins".
    AddVideoButton(body, "+" + std::to_string(GameSetting::RewardCoinVideo) + " coins", {{0, -385}, {560, 140}})
        ->onClick.Subscribe(popup, &BuyBoostersPopup::ShowVideoReward);
    // Unlike the coin shop's counter, this one follows the balance by itself. The popup is handed
    // the same text, so both can write to it.
    popup->coinText = AddCoinCounter(body, {.at = {0, 14}, .anchor = Anchor::BOTTOM}).count;
    AddCloseButton(body)->onClick.Subscribe(popup, &BuyBoostersPopup::Close);
}

void BuildBuyLivesPopup(Ref<Object> root) {
    const Ref<BuyLivesPopup> popup = root->Add<BuyLivesPopup>();
    const Ref<Object> body = AddDialog(popup, "Lives", {880, 800}).body;
    const Ref<Object> hearts = AddRow(body, "Hearts", 12, {{0, 190}, {740, 130}});
    for (int i = 0; i < HEARTS_SHOWN; ++i) {
        // The hearts start out empty, and the popup holds them from left to right, together with
        // the full sprite to put in their place.
        popup->lifeImages.push_back(AddIcon(hearts, "Heart", "icons/HeartEmpty", {.size = {130, 130}}));
    }
    popup->lifeSprite = Sprite("icons/Heart");
    popup->lifeParticles =
        AddGroup(body, "Sparks", {{0, 190}})->Add<ParticleEmitter>(Sparks::Stars({Theme::PINK, WHITE}, 24, 900));
    popup->lifeParticles->inCanvas = true;
    // Keeps the sparks from going off as the popup appears; they wait until they are played.
    popup->lifeParticles->playOnActivate = false;
    popup->timeToNextLifeText = AddCounter(body, "NextLife", "icons/Clock", {{0, 45}, {320, 84}}).count;

    AddLabel(body, "Offer", "Refill all your lives", Theme::Heading(52), {{0, -90}, {720, 70}});
    popup->refillButton = AddIconButton(body, "Refill", "icons/Coin", "", Hue::Green, {{0, -235}, {420, 150}});
    popup->refillButton->onClick.Subscribe(popup, &BuyLivesPopup::OnRefillButtonPressed);
    popup->refillCostText = LabelOf(popup->refillButton);
    // This is the button's own background, kept so that it can be swapped for the grey sprite when
    // a refill is not on offer.
    popup->refillButtonImage = popup->refillButton->Get<Image>();
    popup->refillButtonDisabledSprite = Sprite("ui/ButtonGrey");
    AddCloseButton(body)->onClick.Subscribe(popup, &BuyLivesPopup::OnCloseButtonPressed);
}

/// To be made anywhere on the map's canvas.
void BuildLivesBar(Ref<Object> root) {
    const Ref<BuyLivesBar> bar = root->Add<BuyLivesBar>();
    // Searched for upwards from the root, so the bar must already hang below the LevelScene when
    // it is built. Building it first and moving it there afterwards would find no scene.
    bar->levelScene = root->GetInParents<LevelScene>();
    const Counter counter = AddCounter(root, "Lives", "icons/Heart", {.size = {300, 80}});
    bar->timeToNextLifeText = counter.count;
    bar->lifeImage = counter.icon;
    bar->enabledLifeSprite = Sprite("icons/Heart");
    bar->disabledLifeSprite = Sprite("icons/HeartEmpty");
    // The number is a child of the heart, so it stays centred on it and moves along with it.
    bar->numLivesText = AddLabel(counter.icon->object, "Number", "", Theme::Outlined(46, Hue::Pink), {{0, 4}});

    const auto buy =
        AddRoundButton(counter.pill, "BuyLives", "icons/Plus", Hue::Green, {{0, 0}, {88, 90}, Anchor::RIGHT});
    buy->onClick.Subscribe(bar, &BuyLivesBar::OnBuyButtonPressed);
    // The bar gets the images of both the heart and the button, each with an enabled and a
    // disabled sprite, so it can change their look without rebuilding them.
    bar->buttonImage = buy->Get<Image>();
    bar->enabledButtonSprite = Sprite("ui/RoundGreen");
    bar->disabledButtonSprite = Sprite("ui/RoundGrey");
}

const RegisteredTemplate shopPopup{"Popups/ShopPopup", BuildShopPopup};
const RegisteredTemplate buyBoostersPopup{"Popups/BuyBoostersPopup", BuildBuyBoostersPopup};
const RegisteredTemplate buyLivesPopup{"Popups/BuyLivesPopup", BuildBuyLivesPopup};
// The bar is registered like the popups but under "Map/", as it is a part of the map's screen and
// not a dialog.
const RegisteredTemplate livesBar{"Map/BuyLivesBar", BuildLivesBar};

} // namespace
