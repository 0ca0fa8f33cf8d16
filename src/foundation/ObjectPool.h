#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

#include <vector>

namespace Cordale::Core {

/// Keeps switched-off instances of one template to hand out and take back, so that play makes no objects.
class ObjectPool : public Component {
public:
    /// Late, so that every manager is set up before instances are made.
    static constexpr int ScriptOrder = 1000;

    explicit ObjectPool(Template instanceTemplate = {}, int prefill = 0, int firstLevel = 0)
        : prefab(std::move(instanceTemplate)), initialSize(prefill), appearLevel(firstLevel) {}

    Template prefab;
    int initialSize;
    /// Before the player reaches this level the pool makes instances only on demand.
    int appearLevel;

    /// Switches an instance on and hands it out, still in the place and state it was returned in.
    Ref<Object> GetObject();
    /// Harmless for an object that is already back.
    void ReturnObject(Ref<Object> instance);
    /// Takes back every active instance that is still below the pool's object.
    void Reset();
    /// A question, despite its name: whether none of the pool's children is active.
    bool HideAll() const;
    /// A new instance, switched off, as a child of the pool's object.
    Ref<Object> CreateInstance();

private:
    void OnCreate() override;

    std::vector<Ref<Object>> instances;
};

/// Links an instance to the pool that made it.
class PooledObject : public Component {
public:
    explicit PooledObject(Ref<ObjectPool> maker) : pool(maker) {}

    const Ref<ObjectPool> pool;
};

/// Returns its object to its pool a while after each activation.
class AutoKillPooled : public Component {
public:
    explicit AutoKillPooled(float seconds = 0) : time(seconds) {}

    float time;

private:
    void OnActivate() override { accTime = 0; }
    void OnFrame() override;

    float accTime = 0;
};

} // namespace Cordale::Core

namespace FruitExtensionUtil {

/// Returns an object to the pool that made it. Does nothing for an empty one, and throws for one that no pool made.
void DePool(Ref<Object> instance);

} // namespace FruitExtensionUtil
