/*
 * Puts the caller's strings into the message box's two texts.
 */
#include "scenes/popups/AlertPopup.h"

#include "platform/draw/Text.h"

void AlertPopup::SetTitle(const std::string& title) { titleText->text = title; }

void AlertPopup::SetText(const std::string& text) { bodyText->text = text; }
