#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <string>
#include <vector>

namespace Brannock {

/// Shows the smoothed frame rate in the text on its object.
class CounterFPS : public Component {
public:
    float deltaTime = 0;

private:
    void OnFrame() override;
};

/// Keeps its object across scenes, unless another object with the same tag is there already.
class DontDestroyOnLoadObject : public Component {
public:
    std::string tag;

private:
    void OnCreate() override;
};

/// A marker without behaviour.
class FixFPS : public Component {};

} // namespace Brannock

/// Gives the rig on its object one of these skins each time the object is switched on.
class SpineRandomSkin : public Component {
public:
    std::vector<std::string> skins;

private:
    void OnActivate() override;
};

/// Marks a function as a callback of the given type for native code. It stores nothing.
template <class CallbackType> struct MonoPInvokeCallbackAttribute {};
