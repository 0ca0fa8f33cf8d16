#pragma once

#include "scenes/Popup.h"

#include <functional>
#include <string>
#include <vector>

namespace Cordale::Core {

/// A scene that shows popups, each over a darkening panel of its own:
///
///     scene->OpenPopup<AlertPopup>("Popups/AlertPopup", [](Ref<AlertPopup> alert) { alert->SetText("Hello"); });
class BaseScene : public Component {
public:
    template <class T> using Opened = std::function<void(Ref<T>)>;

    /// Panels and popups become its children.
    Ref<Canvas> canvas;
    /// Two stacks, the top last.
    std::vector<Ref<Object>> currentPopups;
    std::vector<Ref<Object>> currentPanels;

    /// Returns at once; the popup comes on a later frame and is handed to `onOpened` before it first runs.
    template <class T = Popup>
    void OpenPopup(std::string popupName, Opened<T> onOpened = {}, bool /*darkenBackground*/ = true,
                   bool alphaEqualOne = false) {
        Start(OpenPopupAsync(std::move(popupName), ForAnyPopup(std::move(onOpened)), alphaEqualOne));
    }
    /// Hands the popup over when its panel has faded in, or with `alphaEqualOne` as the fade starts.
    template <class T = Popup>
    void OpenPopupSpecial(std::string popupName, Opened<T> onOpened = {}, bool /*darkenBackground*/ = true,
                          bool alphaEqualOne = false, CallBack closeCallBack = {}) {
        Start(OpenPopupAsyncSpecial(std::move(popupName), ForAnyPopup(std::move(onOpened)), alphaEqualOne,
                                    std::move(closeCallBack)));
    }

    /// Takes a closing popup and its panel off their stacks.
    void ClosePopup(Ref<Object> popup);
    void CloseCurrentPopup();
    /// Throws when no popup is open.
    Ref<Popup> GetCurrentPopup() const;
    /// Destroys every popup and panel without animations or events, and drops the popups that are still loading.
    void ClearAllPopup();

private:
    template <class T> static Opened<Popup> ForAnyPopup(Opened<T> onOpened) {
        if (!onOpened) return {};
        return [onOpened = std::move(onOpened)](Ref<Popup> popup) { onOpened(popup->Get<T>()); };
    }

    Routine OpenPopupAsync(std::string popupName, Opened<Popup> onOpened, bool alphaEqualOne);
    Routine OpenPopupAsyncSpecial(std::string popupName, Opened<Popup> onOpened, bool alphaEqualOne,
                                  CallBack closeCallBack);
    Routine LoadPopup(std::string popupName, std::function<void(Ref<Popup>, Ref<Image> panel)> onCreated);
    Ref<Image> LayPanel();
    void FadeInPanel(Ref<Image> panel, bool alphaEqualOne, CallBack callback);
    /// Fades out the panel at this place in the stack, or the top one if there are fewer.
    void RemovePanel(size_t depth);

    Routine FadeIn(Ref<Image> image, float time, CallBack callback);
    Routine FadeInVer2(Ref<Image> image, float time, CallBack callback);
    Routine FadeOut(Ref<Image> image, float time, CallBack onComplete);

    int timesCleared = 0;
};

} // namespace Cordale::Core
