#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <string>

/// The game's four scenes.
namespace SceneName {
inline constexpr const char* Loading = "LoadingScene";
inline constexpr const char* Home = "HomeScene";
inline constexpr const char* Map = "LevelScene";
inline constexpr const char* Game = "GameScene";
} // namespace SceneName

namespace Cordale::Core {

/// Takes a button or a popup to its target scene, by way of the loading overlay.
class SceneTransition : public Component {
public:
    explicit SceneTransition(std::string target = "<Insert scene name>") : scene(std::move(target)) {}

    std::string scene;

    void PerformTransition();
};

} // namespace Cordale::Core
