#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

/// Makes `candidate` the one instance of its class, kept across scenes, unless there is one already; then the
/// candidate's whole object is destroyed. Tells whether the candidate won.
template <class T> bool ClaimInstance(Ref<T>& instance, T* candidate) {
    if (instance && instance.Get() != candidate) {
        candidate->object->Destroy();
        return false;
    }
    instance = candidate;
    candidate->object->KeepAcrossScenes();
    return true;
}

namespace Orvesk::Patterns {

/// Base of the persistent managers. The first one created becomes `Instance` and lives as long as the game; copies
/// that come with later scenes vanish.
template <class T> class Singleton : public Component {
public:
    static inline Ref<T> Instance;

private:
    /// The manager's own set-up, run on the first instance only.
    virtual void InitInAwake() = 0;

    void OnCreate() final {
        if (ClaimInstance(Instance, static_cast<T*>(this))) InitInAwake();
    }
};

} // namespace Orvesk::Patterns
