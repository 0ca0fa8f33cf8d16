/*
 * Counts the unscaled time a full-screen ad has been up, capped at its length, and closes the card
 * when it runs out.
 */
#include "platform/services/AdCard.h"

#include "platform/core/Time.h"
#include "platform/draw/Text.h"
#include "platform/ui/Image.h"

#include <cmath>

void AdCard::OnCreate() {
    object->KeepAcrossScenes();
    if (seconds > 0) ShowTime();
}

void AdCard::OnFrame() {
    if (seconds <= 0) return;
    watched = std::min(watched + Time::UnscaledDelta(), seconds);
    ShowTime();
    if (watched >= seconds) Close();
}

void AdCard::ShowTime() const {
    if (progress) progress->fillAmount = watched / seconds;
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(seconds - watched)));
}

void AdCard::Close() {
    object->SetActive(false);
    object->Destroy();
    // Emptying the callback first means a second Close reports nothing; a card without a time
    // reports false.
    if (const auto tell = std::exchange(onClosed, {})) tell(seconds > 0 && watched >= seconds);
}
