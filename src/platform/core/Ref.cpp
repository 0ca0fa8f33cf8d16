/*
 * Gives each tracked object a slot and raises that slot's generation when the object dies, which
 * empties every handle to it.
 */
#include "platform/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace {

struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> unused;
};

// Never destroyed, because static references may be read until the process is gone.
Slots& AllSlots() {
    static auto* slots = new Slots;
    return *slots;
}

// Lets an empty `Ref`, with slot 0 and generation 0, be read before any object exists.
uint32_t generationBeforeAnySlot = 0;

} // namespace

constinit uint32_t* Tracked::generations = &generationBeforeAnySlot;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slot = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        // Growing the vector may move its storage, so the pointer is fetched again.
        generations = slots.generations.data();
    } else {
        slot = slots.unused.back();
        slots.unused.pop_back();
    }
}

Tracked::~Tracked() {
    ++generations[slot];
    AllSlots().unused.push_back(slot);
}

void Tracked::ThrowEmpty() { throw std::logic_error("an empty reference was used"); }
