#pragma once

#include "scenes/Popup.h"

#include <string>

namespace Cordale::Game::Popups {

/// A message box with a title, a text and a button.
class AlertPopup : public Popup {
public:
    Ref<Text> titleText, bodyText;

    void SetTitle(const std::string& title);
    void SetText(const std::string& text);
    void OnButtonPressed() { Close(); }
    void OnCloseButtonPressed() { Close(); }
};

} // namespace Cordale::Game::Popups
