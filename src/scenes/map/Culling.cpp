/*
 * Switches objects off by three different triggers: a timer for a single container, the scroll
 * event for a list's items, and a loop run once a frame for the map's decorations. The last one
 * does no geometry of its own. It reads the active flag on the first child of each level button,
 * the same kind of flag that `OptimizeScrollView::Cull` sets on its items, and turns it into a
 * range of levels.
 */
#include "scenes/map/Culling.h"

#include "foundation/Geometry.h"
#include "platform/ui/ScrollView.h"
#include "scenes/map/LevelButton.h"

#include <algorithm>

namespace {

constexpr float WATCH_INTERVAL = 0.1f;

bool HasCornerIn(const Rect& item, const Rect& view) {
    return view.Contains(item.min) || view.Contains(item.max) || view.Contains({item.min.x, item.max.y}) ||
           view.Contains({item.max.x, item.min.y});
}

bool IsShown(Ref<LevelButton> button) { return button->object->Child(0)->IsActive(); }

} // namespace

Routine UIOptimizeHolder::Watch() {
    while (true) {
        co_await Seconds(WATCH_INTERVAL);
        container->SetActive(RendererExtensions::IsVisibleFrom(container));
    }
}

void OptimizeScrollView::OnCreate() { scollRect->onScrolled.Subscribe(this, &OptimizeScrollView::Cull); }

void OptimizeScrollView::Cull() {
    const Rect view = rectTransfrom->WorldRect();
    for (const Ref<Object> item : items) {
        // Only the child is switched. The item stays as it is, and its rectangle decides again at
        // the next scroll.
        if (item) item->Child(0)->SetActive(HasCornerIn(item->WorldRect(), view));
    }
}

void OptimizeParticlesInMap::OnCreate() {
    buttons = object->AllInChildren<LevelButton>();
    particles = partiicleHolder->AllInChildren<ParticleRange>();
    bgs = bgHolder->AllInChildren<BgRange>();
}

Routine OptimizeParticlesInMap::CullEveryFrame() {
    while (true) {
        // Waits for the end of the frame, so that the flags are read as this frame's updates left
        // them.
        co_await EndOfFrame();
        const Window window = VisibleLevels();
        const auto cull = [window](const auto& decorations) {
            for (const auto decoration : decorations) {
                decoration->object->SetActive(ParticleRangeExtension::InRange(*decoration, window.start, window.end));
            }
        };
        if (OptimizeParticle) cull(particles);
        if (OptimizeBg) cull(bgs);
        co_await NextFrame();
    }
}

// Relies on the buttons being listed in rising order of level. The end is the first hidden button
// after the shown ones: with 12 to 18 shown it returns 12 to 19. With the last button shown it
// ends there, and with none shown it is 0 to 0, which matches no range that starts at 1 or later.
OptimizeParticlesInMap::Window OptimizeParticlesInMap::VisibleLevels() const {
    const auto first = std::find_if(buttons.begin(), buttons.end(), IsShown);
    if (first == buttons.end()) return {};
    const auto firstHidden = std::find_if_not(first, buttons.end(), IsShown);
    return {(*first)->numLevel, (firstHidden == buttons.end() ? buttons.back() : *firstHidden)->numLevel};
}
