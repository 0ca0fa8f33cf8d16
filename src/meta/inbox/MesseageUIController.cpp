#include "meta/inbox/MesseageUIController.h"

#include "meta/inbox/MessengerSystem.h"

#include <algorithm>

Routine MesseageUIController::ListMessages() {
    // The map's gift boxes push their messages when they first run.
    co_await NextFrame();
    std::vector<Messenger> messages = MessengerSystem::Instance().GetAllMessager();
    std::ranges::stable_sort(messages, {}, &Messenger::indexShowUI);
    for (const Messenger& message : messages) {
        if (message.messengeEvent == MessengerEvent::OpenBox) AddItem(giftBoxMessagePrefab, message);
        if (message.messengeEvent == MessengerEvent::UpdateVersion) AddItem(updateMessagePrefab, message);
    }
}

void MesseageUIController::AddItem(const Template& rowTemplate, const Messenger& message) {
    rowTemplate.Instantiate(content)->Get<BaseMessage>()->Init(message);
    bottomFixingTranform->SetAsLastSibling();
}

std::vector<Ref<GiftBoxMessageUI>> MesseageUIController::GetGiftBoxMessageUIs() const {
    // Rows of a closed panel count too: a box is opened on the map, while they are switched off.
    return content->AllInChildren<GiftBoxMessageUI>(Search::All);
}
