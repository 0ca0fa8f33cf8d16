#pragma once

#include "foundation/Forward.h"
#include "platform/core/Event.h"
#include "services/CloudMessageController.h"

#include <string>
#include <string_view>

struct UpdateData {
    std::string updateTitle{}, updateMessage{}, updateLink{};
};

/// Shows the notice of a newer version, when a cloud message has announced one before its scene was built. A notice
/// that the player puts off becomes a message of the inbox.
class UpdateVersionListerner : public Component {
public:
    /// What the latest listener knows. It outlives that listener's scene, for the map's side panel to read.
    struct Announcement : UpdateData {
        std::string updateVersion = "0.0";
        /// The notice was put off and waits to become a message.
        bool isStoreMessage = false;
    };

    static inline Ref<UpdateVersionListerner> Instance;
    static inline Event<const UpdateData&> OnVersionUpdateClosed;
    static Announcement& Latest();
    /// The head of an announcement's title or text that the notice, and the inbox row that it becomes, have room for:
    /// the whole when it fits, else the head followed by "...".
    static std::string FittedTitle(std::string_view title);
    static std::string FittedMessage(std::string_view message);

    Ref<Text> titleText;
    Ref<Text> messageText;
    Ref<Button> updateButton;
    Ref<Button> laterButton;
    Ref<Button> backgroundCloseButton;
    /// The root of the notice, and its box.
    Ref<Image> backgroundImage;
    Ref<Object> content;

    void Show(const CloudMessageController::Data& data);
    void OnUpdateButtonClicked();
    void OnLaterButtonClicked();
    void CloudMessageController_OnNewVesrionUpdateReceived(const CloudMessageController::Data& data) { Show(data); }

private:
    void OnCreate() override;
    void AnimateIn();

    std::string link;
    /// As the message brought them, or as authored; the notice draws only the head that fits it.
    std::string title;
    std::string message;
    bool isCloseButtonClicked = false;
};

/// Clears the inbox of announcements that the running version has caught up with.
class ClearMessageVersion : public Component {
    void OnFirstRun() override;
};
