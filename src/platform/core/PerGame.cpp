/*
 * Lists the per-game values in the order they were made and drops them from the back.
 */
#include "platform/core/PerGame.h"

#include <vector>

namespace {

std::vector<PerGameBase*>& InUse() {
    static std::vector<PerGameBase*> values;
    return values;
}

} // namespace

void PerGameBase::Enlist() { InUse().push_back(this); }

void PerGameBase::ForgetAll() {
    while (!InUse().empty()) {
        PerGameBase* youngest = InUse().back();
        // Taken off first, so a value made again while another is being destroyed is enlisted anew
        // and dropped by this same loop.
        InUse().pop_back();
        youngest->Forget();
    }
}
