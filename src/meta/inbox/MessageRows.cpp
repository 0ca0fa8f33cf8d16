/*
 * Fills the inbox rows and handles their buttons. `Init` shows a message, and `Refill` also sets
 * the opened and expanded state when a row is given another one. Presses are reported by message
 * id to `messeageUIController` if there is one, so that state is kept outside the row. The two
 * derived rows extend the base handling with a jump to the map and with an expandable update
 * notice.
 */
#include "meta/inbox/MessageRows.h"

#include "foundation/sound/SoundPlayer.h"
#include "meta/inbox/MesseageUIController.h"
#include "meta/inbox/MessengerSystem.h"
#include "meta/panel/QuestAndMessengePopup.h"
#include "meta/prompts/UpdateVersionListerner.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/draw/Text.h"
#include "platform/draw/TextFit.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"

namespace {

constexpr float EXPAND_SECONDS = 0.2f;

// Needs a living `SoundPlayer`, while the animator is optional: a button without one just makes
// the sound.
void AcknowledgePress(Ref<Button> button) {
    SoundPlayer::Instance->PlayOneShot(SoundName::Button);
    if (const auto animator = button->Get<Animator>()) animator->SetTrigger("Pressed");
}

} // namespace

void BaseMessage::OnCreate() {
    closeButton->onClick.Subscribe(this, &BaseMessage::OnCloseButtonClicked);
    openButton->onClick.Subscribe(this, &BaseMessage::OpenButtonClicked);
    closeButton->object->SetActive(false);
}

void BaseMessage::Init(const Messenger& shown) {
    message = shown;
    titleText->text = TextFit::CutToFit(*titleText, message.messengerName, titleSmallest);
    messageText->text = message.description;
    // A new message cannot be closed until it has been opened; `OpenButtonClicked` then shows the
    // button without a refill.
    closeButton->object->SetActive(!message.isNew);
}

void BaseMessage::Refill(const Messenger& shown, bool opened, bool expanded) {
    Init(shown);
    // The icon follows `opened` as passed in, whereas the close button was set from `isNew` in
    // `Init`.
    notificationIcon->SetActive(!opened);
    ShowExpanded(expanded);
}

void BaseMessage::OpenButtonClicked() {
    AcknowledgePress(openButton);
    notificationIcon->SetActive(false);
    closeButton->object->SetActive(true);
    message.isNew = false;
    if (messeageUIController) messeageUIController->KeepOpened(message.id);
}

void BaseMessage::OnCloseButtonClicked() {
    AcknowledgePress(closeButton);
    MessengerSystem::Instance().Close(message);
    // Saving comes after `Close`, so that the closing is part of what is stored.
    MessengerSystem::Instance().Save();
    if (messeageUIController) {
        // With a controller the row's object is left alone and only the message id is handed over;
        // a row without one removes itself.
        messeageUIController->Forget(message.id);
    } else {
        object->Destroy();
    }
}

void GiftBoxMessageUI::OpenButtonClicked() {
    // Runs first, so the message is already marked as opened when the popup is asked to go to the
    // map.
    BaseMessage::OpenButtonClicked();
    QuestAndMessengePopup::instance->GotoGiftBoxInMap(message);
}

void UpdateVersionMessageUI::Init(const Messenger& shown) {
    // Has to come first: it writes the unfitted title and description, which the lines below
    // replace.
    BaseMessage::Init(shown);
    titleText->text =
        TextFit::CutToFit(*titleText, UpdateVersionListerner::FittedTitle(message.messengerName), titleSmallest);
    messageText->text = UpdateVersionListerner::FittedMessage(message.description);
}

void UpdateVersionMessageUI::OnCreate() {
    BaseMessage::OnCreate();
    // As it was built: the list measures the row before it first runs.
    normalHeight = object->Size().y;
}

void UpdateVersionMessageUI::OnFirstRun() {
    downloadButton->onClick.Subscribe(this, &UpdateVersionMessageUI::OnDownloadButtonClicked);
}

// Sets the height in one step, without the animation that `Expand` uses.
void UpdateVersionMessageUI::ShowExpanded(bool expanded) {
    isExpanded = expanded;
    // A height animation still running from before the refill would otherwise overwrite the size
    // set next.
    Tweens::KillAll(object);
    object->SetSizeDelta({object->SizeDelta().x, isExpanded ? expandedHeight : normalHeight});
}

void UpdateVersionMessageUI::OpenButtonClicked() {
    BaseMessage::OpenButtonClicked();
    Expand();
}

void UpdateVersionMessageUI::Expand() {
    // Pressing the open button again therefore folds the row: the first press goes to
    // `expandedHeight`, the second back to `normalHeight`.
    isExpanded = !isExpanded;
    Tweens::KillAll(object);
    Tweens::SizeDelta(object, {object->SizeDelta().x, isExpanded ? expandedHeight : normalHeight}, EXPAND_SECONDS);
    // Reported as the animation starts, so a refill during those 0.2 seconds can already use the
    // new state.
    if (messeageUIController) messeageUIController->KeepExpanded(message.id, isExpanded);
}

// In this kind of message `specialValue` holds the link to open.
void UpdateVersionMessageUI::OnDownloadButtonClicked() { App::GetServices().links->Open(message.specialValue); }
