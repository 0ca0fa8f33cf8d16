#pragma once

// The rows of the side panel's inbox.

#include "foundation/Forward.h"
#include "meta/inbox/Messenger.h"
#include "platform/objects/Object.h"

/// Shows one message, with a button that opens it and one that throws it away.
class BaseMessage : public Component {
public:
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Text> titleText;
    Ref<Text> messageText;
    Ref<Object> notificationIcon;
    Messenger message;

    void Init(const Messenger& shown);
    virtual void OpenButtonClicked();
    void OnCloseButtonClicked();

private:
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

    void OpenButtonClicked() override;
    void Expand();
    void OnDownloadButtonClicked();

private:
    void OnFirstRun() override;

    float normalHeight = 200;
    bool isExpanded = false;
};
