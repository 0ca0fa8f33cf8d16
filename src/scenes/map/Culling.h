#pragma once

// Components that switch off the parts of a long scroll view that cannot be seen.

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <vector>

class ScrollView;

/// Keeps a container active only while a corner of it is on the screen, looking ten times a second.
class UIOptimizeHolder : public Component {
public:
    Ref<Object> container;

private:
    void OnFirstRun() override { Start(Watch()); }
    Routine Watch();
};

/// Whenever a list scrolls, keeps the first child of each item active only while a corner of the item is in view.
class OptimizeScrollView : public Component {
public:
    /// The viewport.
    Ref<Object> rectTransfrom;
    std::vector<Ref<Object>> items;
    Ref<ScrollView> scollRect;

    void Cull();

private:
    void OnCreate() override;
};

/// Marks a decoration of the map with the levels it belongs to.
class ParticleRange : public Component {
public:
    ParticleRange(int firstLevel, int lastLevel) : start(firstLevel), end(lastLevel) {}

    int start;
    int end;
};

class BgRange : public ParticleRange {
public:
    using ParticleRange::ParticleRange;
};

namespace ParticleRangeExtension {

constexpr bool IsInRange(int value, int start, int end) { return start <= value && value <= end; }
/// Whether either end of the range lies in the window. A range that encloses the window does not.
inline bool InRange(const ParticleRange& p, int start, int end) {
    return IsInRange(p.start, start, end) || IsInRange(p.end, start, end);
}

} // namespace ParticleRangeExtension

/// Keeps only those decorations active that belong to the level buttons being shown below its object.
class OptimizeParticlesInMap : public Component {
public:
    Ref<Object> partiicleHolder;
    Ref<Object> bgHolder;
    bool OptimizeParticle = true;
    bool OptimizeBg = true;

private:
    struct Window {
        int start = 0, end = 0;
    };

    void OnCreate() override;
    void OnFirstRun() override { Start(CullEveryFrame()); }
    Routine CullEveryFrame();
    Window VisibleLevels() const;

    std::vector<Ref<LevelButton>> buttons;
    std::vector<Ref<ParticleRange>> particles;
    std::vector<Ref<BgRange>> bgs;
};

/// A marker without behaviour.
class HolderDectorUI : public Component {};
