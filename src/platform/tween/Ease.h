#pragma once

#include <vector>

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How far along a movement is at the share `t` of its time: 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

/// An authored smooth curve through keys in time order. Without keys it is the straight line from 0 to 1.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };
    std::vector<Key> keys;

    float Evaluate(float time) const;
};
