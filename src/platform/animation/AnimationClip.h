#pragma once

#include "platform/objects/Object.h"
#include "platform/tween/Ease.h"

#include <string>
#include <vector>

/// One property of one target over time.
struct AnimationCurve {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };

    std::string target;
    Property property = Property::X;
    std::vector<float> times;
    std::vector<float> values;
    Ease ease = Ease::InOutSine;
    /// In a rig, the number of the bone or slot that `target` names.
    size_t targetIndex = 0;

    /// The first and last values hold before and after the keys.
    float ValueAt(float time) const;
    void Apply(float time, Pose& pose) const;
};

/// A stretch of keyframed movement, as rigs and animators play it. docs/art.md describes the fields.
struct AnimationClip {
    struct Cue {
        float time = 0;
        std::string name;
    };
    struct Swap {
        std::string slot;
        float time = 0;
        std::string sprite;
    };

    std::string name;
    float length = 0;
    std::vector<AnimationCurve> curves;
    /// Both in time order.
    std::vector<Cue> events;
    std::vector<Swap> swaps;
    /// For animators only.
    bool loop = false;
    std::string next;
};
