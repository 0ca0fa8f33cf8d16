#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <optional>
#include <string>

/// Chooses how the canvas on its object scales for the screen's shape, and tells how far that shape is from 9:16.
class CanvasScaleUI : public Component {
public:
    float defaultAspect = 0.5625f;

    /// Width over height, to two decimals.
    static float CurrentScreenAspect();
    float AspectPercent() const { return CurrentScreenAspect() / defaultAspect; }
    static bool ScreenLonger();
    void CalculateCanvasScaler();
    /// An exact half goes to the even neighbour.
    static float Round(float value, int digits);

private:
    void OnCreate() override;
    void OnFirstRun() override { CalculateCanvasScaler(); }
    void OnFrame() override;

    std::optional<float> authoredMatch;
    float matchedAspect = 0;
};

/// Puts the lettering on its object into a place of the drawing order.
class SortingOrderLayerTextMesh : public Component {
public:
    std::string SortingName;
    int order = 0;

private:
    void OnCreate() override;
};

/// Publishes the canvas on its object.
class MyCanvas : public Component {
public:
    static inline Ref<MyCanvas> Instance;

    Ref<Canvas> canvas;

private:
    void OnCreate() override;
};

/// A marker without behaviour.
class ResetLayer : public Component {};
