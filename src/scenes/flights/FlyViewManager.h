#pragma once

#include "foundation/Callbacks.h"
#include "foundation/Forward.h"
#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

class ObjFly;

/// Grants coins at once, and lets a counter catch up as a handful of icons fly into it. Point it at the screen's
/// counter with the three setters before collecting.
class FlyViewManager : public Component {
public:
    static inline Ref<FlyViewManager> instance;

    /// Makes an object with an `ObjFly`.
    Template flyObj;

    /// What each icon of a reward of `n` coins is worth, in the order of their launch.
    static std::vector<int> IconValues(int n);

    void SetStoreSth(Ref<Text> counter) { storeSth = counter; }
    void SetTargetTran(Vec2 worldPoint) { targetVec = worldPoint; }
    void SetFlyObjParent(Ref<Object> parent) { flyObjParent = parent; }

    /// `callBack` runs when no icon is left in the air, those of other collections included.
    virtual void Collect(int n, Vec2 position, CallBack callBack = {});
    void CollectInCenter(int n, CallBack callBack = {});
    void CollectFromMousePosition(int n, CallBack callBack = {});

private:
    void OnCreate() override;
    Routine LaunchIcons(int n, Vec2 position, CallBack callBack);
    Routine FlyIcon(int value, Vec2 position);
    void RefreshCounter() const;
    void PulseCounter() const;

    Ref<Text> storeSth;
    Vec2 targetVec{0};
    Ref<Object> flyObjParent;
    std::vector<Ref<ObjFly>> listFlyObj;
    /// Granted, but not yet shown by a landed icon.
    int coinFake = 0;
};
