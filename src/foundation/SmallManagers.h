#pragma once

#include "foundation/Singleton.h"
#include "platform/core/Event.h"
#include "platform/objects/Template.h"

#include <map>
#include <string>

/// Counts how often each scene has been loaded.
class SceneCountManager : public Singleton<SceneCountManager> {
public:
    static constexpr int ScriptOrder = -200;

    bool IsFirstTimeLoadScene(const std::string& sceneName) const;

private:
    void InitInAwake() override;

    std::map<std::string, int> sceneCountDic;
};

/// Raises `OnTick` once a second from the moment `IETick` is started on it.
class TickController : public Singleton<TickController> {
public:
    static inline Event<> OnTick;

    Routine IETick();

private:
    void InitInAwake() override { OneSec = Seconds(1); }

    Wait OneSec;
};

/// A persistent manager without state or set-up of its own.
class LevelDataController : public Singleton<LevelDataController> {
    void InitInAwake() override {}
};

namespace Cordale::Game::Common {

/// Makes the game manager when its scene is entered without one.
class Loader : public Component {
public:
    Template gameManager;

private:
    void OnCreate() override;
};

} // namespace Cordale::Game::Common
