#include "meta/prompts/UpdateVersionListerner.h"

#include "meta/inbox/MessengerSystem.h"
#include "platform/Engine.h"
#include "platform/core/PerGame.h"
#include "platform/draw/Text.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"

namespace {
constexpr float SHADE_ALPHA = 0.7f;
constexpr float OPEN_SECONDS = 1;
} // namespace

UpdateVersionListerner::Announcement& UpdateVersionListerner::Latest() {
    static PerGame<Announcement> latest;
    return *latest;
}

void UpdateVersionListerner::OnCreate() {
    if (Instance) {
        object->Destroy();
        return;
    }
    Instance = this;
    Latest() = {};
    link = App::GetServices().StorePageAddress();
    backgroundImage->object->SetActive(false);
    updateButton->onClick.Subscribe(this, &UpdateVersionListerner::OnUpdateButtonClicked);
    laterButton->onClick.Subscribe(this, &UpdateVersionListerner::OnLaterButtonClicked);
    backgroundCloseButton->onClick.Subscribe(this, &UpdateVersionListerner::OnLaterButtonClicked);

    if (const auto cloud = CloudMessageController::Instance) {
        if (const auto data = std::exchange(cloud->receiveData, std::nullopt)) Show(*data);
    }
}

void UpdateVersionListerner::Show(const CloudMessageController::Data& data) {
    AnimateIn();
    Latest().isStoreMessage = false;
    isCloseButtonClicked = false;

    const auto take = [&data](const char* key, std::string& into) {
        if (const auto found = data.find(key); found != data.end()) into = found->second;
    };
    take("link", link);
    take(CloudMessageController::VESRION_KEY, Latest().updateVersion);
    take("title", titleText->text);
    take("message", messageText->text);
}

void UpdateVersionListerner::AnimateIn() {
    backgroundImage->color = BLACK.WithAlpha(0);
    Tweens::Fade(backgroundImage, SHADE_ALPHA, OPEN_SECONDS);
    content->SetScale(0);
    Tweens::Scale(content, 1, OPEN_SECONDS).SetEase(Ease::InOutBounce);
    backgroundImage->object->SetActive(true);
}

void UpdateVersionListerner::OnUpdateButtonClicked() {
    App::GetServices().links->Open(link);
    backgroundImage->object->SetActive(false);
}

void UpdateVersionListerner::OnLaterButtonClicked() {
    if (std::exchange(isCloseButtonClicked, true)) return;
    backgroundImage->object->SetActive(false);
    Announcement& latest = Latest();
    latest.isStoreMessage = true;
    latest.updateTitle = titleText->text;
    latest.updateMessage = messageText->text;
    latest.updateLink = link;
    OnVersionUpdateClosed.Raise(latest);
}

void ClearMessageVersion::OnFirstRun() { MessengerSystem::Instance().Close(); }
