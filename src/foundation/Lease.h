#pragma once

#include "platform/objects/Object.h"

/// A hold on one use of a pooled object. It lapses when the object goes back to its pool and stays lapsed when the
/// object is handed out again, so whatever acts on the object later keeps a `Lease` in place of a `Ref`.
class Lease {
public:
    Lease() = default;
    explicit Lease(Ref<Object> leased) : object(leased), use(leased ? leased->Activations() : 0) {}

    explicit operator bool() const { return object && object->IsActive() && object->Activations() == use; }
    /// The object while the lease holds, and empty afterwards.
    Ref<Object> Get() const { return *this ? object : nullptr; }

private:
    Ref<Object> object;
    int use = 0;
};
