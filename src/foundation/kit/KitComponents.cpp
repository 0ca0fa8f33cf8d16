/*
 * Small components that act on their own object: a frame rate display, persistence across scenes
 * and a random skin.
 */
#include "foundation/kit/KitComponents.h"

#include "foundation/RandomPicks.h"
#include "platform/animation/Rig.h"
#include "platform/core/Time.h"
#include "platform/draw/Text.h"

#include <cmath>

namespace Brannock {

void CounterFPS::OnFrame() {
    constexpr float SMOOTHING = 0.1f;
    const auto text = Get<Text>();
    if (!text) return;
    // Moves a tenth of the way to the newest frame time. At a steady 0.02 seconds the first step
    // from 0 gives 0.002, shown as about 500, and the display then settles near 50.
    deltaTime += (Time::Delta() - deltaTime) * SMOOTHING;
    if (deltaTime > 0) text->text = std::to_string(std::lround(std::ceil(1 / deltaTime)));
}

void DontDestroyOnLoadObject::OnCreate() {
    if (Object::FindAllWithTag(tag).size() > 1) object->Destroy();
    object->KeepAcrossScenes();
}

} // namespace Brannock

void SpineRandomSkin::OnActivate() { Get<Rig>()->SetSkin(ExtensionUtil::PickARandom(skins)); }
