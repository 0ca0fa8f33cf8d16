/*
 * Makes the first manager created the shared instance and indexes its looks by kind, refusing
 * duplicates.
 */
#include "meta/rewards/BoxGiftManager.h"

#include <stdexcept>

void BoxGiftManager::OnCreate() {
    if (instance) return;
    instance = this;
    for (const GiftBoxItemImage& look : itemImages) {
        if (!spinImageDic.emplace(look.type, look).second)
            throw std::runtime_error("Two looks for the reward " + NameOf(look.type));
    }
}
