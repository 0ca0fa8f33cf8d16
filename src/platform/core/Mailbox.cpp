/*
 * Takes the posted work out under the lock and runs it unlocked, so work may itself post without
 * deadlock.
 */
#include "platform/core/Mailbox.h"

#include "platform/core/Errors.h"

void Mailbox::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(work));
}

void Mailbox::Deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex);
        // Anything posted after this swap waits for the next delivery.
        due.swap(posted);
    }
    for (const auto& work : due) Errors::Contain(work);
}
