#pragma once

#include "meta/inbox/MessageRows.h"
#include "platform/objects/Template.h"

#include <vector>

/// The side panel's inbox list. Its rows are built once, so a message pushed later shows on the map's next visit.
class MesseageUIController : public Component {
public:
    static inline Ref<MesseageUIController> Instance;

    Template updateMessagePrefab;
    Template giftBoxMessagePrefab;
    Ref<Object> content;
    /// A filler that stays the last child of `content`.
    Ref<Object> bottomFixingTranform;

    void AddItem(const Template& rowTemplate, const Messenger& message);
    /// Rows keep their order for the whole visit, so this does nothing.
    static void MoveMessage(const Messenger& /*message*/) {}
    /// Whether or not the panel is open.
    std::vector<Ref<GiftBoxMessageUI>> GetGiftBoxMessageUIs() const;

private:
    void OnCreate() override { Instance = this; }
    void OnFirstRun() override { Start(ListMessages()); }
    Routine ListMessages();
};
