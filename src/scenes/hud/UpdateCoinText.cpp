/*
 * Writes the coin count into this object's own text.
 */
#include "scenes/hud/UpdateCoinText.h"

#include "platform/draw/Text.h"

void UpdateCoinText::Show(int coin) { Get<Text>()->text = std::to_string(coin); }
