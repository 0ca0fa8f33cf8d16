#pragma once

// The rows of the side panel's inbox.

#include "foundation/Forward.h"
#include "meta/inbox/Messenger.h"
#include "platform/objects/Object.h"

class MesseageUIController;

/// Shows one message, with a button that opens it and one that throws it away.
class BaseMessage : public Component {
public:
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Text> titleText;
    Ref<Text> messageText;
    /// The title wraps, and is cut rather than shrunk below this size.
    float titleSmallest = 0;
    Ref<Object> notificationIcon;
    Messenger message;
    /// The list that fills the row, told of what happens to it; none for a row on its own.
    Ref<MesseageUIController> messeageUIController;

    virtual void Init(const Messenger& shown);
    /// Shows a message in a row that may have shown another, as the player left it.
    void Refill(const Messenger& shown, bool opened, bool expanded);
    virtual void OpenButtonClicked();
    void OnCloseButtonClicked();
    /// How tall the row stands when it has unfolded.
    virtual float ExpandedHeight() const { return object->Size().y; }

protected:
    virtual void ShowExpanded(bool /*expanded*/) {}

protected:
    void OnCreate() override;
};

/// Leads to a gift box that can be opened.
class GiftBoxMessageUI : public BaseMessage {
public:
    void OpenButtonClicked() override;
};

/// Unfolds to show the announcement of a new version and its download button.
class UpdateVersionMessageUI : public BaseMessage {
public:
    Ref<Button> downloadButton;
    float expandedHeight = 650;

    /// The message keeps the announcement's texts as they came; the row shows the heads that the notice has room for.
    void Init(const Messenger& shown) override;
    void OpenButtonClicked() override;
    void Expand();
    void OnDownloadButtonClicked();
    float ExpandedHeight() const override { return expandedHeight; }

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void ShowExpanded(bool expanded) override;

    float normalHeight = 200;
    bool isExpanded = false;
};
