#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <string>
#include <vector>

/// The loading overlay, which every change of scene goes through. It lives as long as the game. While one load runs,
/// requests for another are dropped.
class LoadingScene : public Component {
public:
    static inline Ref<LoadingScene> instance;

    Ref<Object> loadingGroup;
    Ref<Object> loadingGo;
    Ref<Rig> skeAni;
    std::string loadingAnimationName;
    Ref<Object> tipContent;
    Ref<Text> tipText;
    std::vector<std::string> tips;

    /// Shows the overlay without its animation and tip.
    void LoadSceneForFirstOpenGame(const std::string& scene);
    void LoadScene(const std::string& scene);
    bool IsLoading() const { return isLoading; }

private:
    void OnCreate() override;
    void BeginLoad(const std::string& scene, bool withTip);
    Routine Load(std::string scene);

    bool isLoading = false;
};

/// Starts the game: leaves the first scene for the home screen after a while.
class LoadingObject : public Component {
public:
    float delayTime = 2;

private:
    void OnFirstRun() override;
};

/// Announces "ON_GAMESCENE_START" when it first runs.
class LoadingEvent : public Component {
    void OnFirstRun() override;
};

class FakeLoadingEvent : public LoadingEvent {};
