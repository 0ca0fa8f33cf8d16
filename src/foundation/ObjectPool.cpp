/*
 * Keeps idle instances as a stack: GetObject switches on the one on top and makes a new one only
 * when none is left, and ReturnObject switches it off and puts it back. Each instance carries a
 * PooledObject, through which DePool finds the way home, also for AutoKillPooled.
 */
#include "foundation/ObjectPool.h"

#include "foundation/GameSetting.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Cordale::Core {

void ObjectPool::OnCreate() {
    if (GameSetting::NextLevel() < appearLevel) return;
    for (int i = 0; i < initialSize; ++i) instances.push_back(CreateInstance());
}

Ref<Object> ObjectPool::CreateInstance() {
    if (!prefab) Log::Error("Null Pool Prefab: " + object->name);
    // The link and the switching off belong to making the instance, so even one made on demand
    // starts inactive until GetObject activates it.
    return prefab.Instantiate(object, [this](Ref<Object> instance) {
        instance->Add<PooledObject>(this);
        instance->SetActive(false);
    });
}

Ref<Object> ObjectPool::GetObject() {
    // An instance that was returned while lent to a scene has been destroyed with that scene.
    while (!instances.empty() && (!instances.back() || instances.back()->IsDoomed())) instances.pop_back();
    if (instances.empty()) instances.push_back(CreateInstance());
    const Ref<Object> instance = instances.back();
    instances.pop_back();
    instance->SetActive(true);
    return instance;
}

void ObjectPool::ReturnObject(Ref<Object> instance) {
    instance->SetActive(false);
    // Listed twice, an instance would be handed to two users at once.
    if (std::ranges::count(instances, instance) == 0) instances.push_back(instance);
}

void ObjectPool::Reset() {
    for (const auto pooled : object->AllInChildren<PooledObject>()) pooled->pool->ReturnObject(pooled->object);
}

bool ObjectPool::HideAll() const { return std::ranges::none_of(object->ChildList(), &Object::IsActive); }

void AutoKillPooled::OnFrame() {
    accTime += Time::Delta();
    if (accTime >= time) FruitExtensionUtil::DePool(object);
}

} // namespace Cordale::Core

void FruitExtensionUtil::DePool(Ref<Object> instance) {
    if (!instance) return;
    const auto pooled = instance->Get<PooledObject>();
    if (!pooled) throw std::runtime_error(instance->name + "  was not pooled");
    pooled->pool->ReturnObject(instance);
}
