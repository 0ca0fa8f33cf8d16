/*
 * Holds the particle recipes from which the board's effects are mixed, and two functions that hang
 * them on objects. A recipe returns a plain ParticleStyle, which the caller may change before
 * passing it to Add or AddLight; these return the emitter, whose style can still be adjusted.
 * Swell, Debris, Stars, Streaks and Smoke give a single burst, while Trail and Twinkle loop at a
 * rate per second.
 */
#include "content/board/Sparks.h"

namespace Sparks {

// The order matters, because MakeCandyData pairs entry i with the candy colour of value i.
std::vector<Color> Rainbow() {
    return {Color::Hex(0x4db8ff), Color::Hex(0x7fdc3c), Color::Hex(0xff9a2e),
            Color::Hex(0xbb6bff), Color::Hex(0xff4d5e), Color::Hex(0xffe03d)};
}

// Shows one particle whose size changes by the ratio of the widths: 60 to 170 gives an endScale of
// about 2.83. The first width must not be zero.
ParticleStyle Swell(const char* sprite, Color color, float fromWidth, float toWidth, float seconds) {
    return {.sprites = {Sprite(sprite)},
            .colors = {color},
            .burst = 1,
            .lifetime = {seconds, seconds},
            .size = {fromWidth, fromWidth},
            .endScale = toWidth / fromWidth,
            .fadeOut = 0.7f};
}

// The speed and size passed in are upper limits: 700 and 58 give speeds from 315 to 700 and sizes
// from 34.8 to 58.
ParticleStyle Debris(const char* sprite, int count, float speed, float size) {
    return {.sprites = {Sprite(sprite)},
            .burst = count,
            .lifetime = {0.45f, 0.75f},
            .area = {50, 50},
            .direction = {-15, 195},
            .speed = {speed * 0.45f, speed},
            .gravity = 1900,
            .size = {size * 0.6f, size},
            .endScale = 0.5f,
            .rotation = {0, 360},
            .spin = {-500, 500},
            .fadeOut = 0.3f};
}

ParticleStyle Stars(std::vector<Color> colors, int count, float speed) {
    return {.sprites = {Sprite("fx/Spark"), Sprite("fx/Star")},
            .colors = std::move(colors),
            .burst = count,
            .lifetime = {0.35f, 0.7f},
            .speed = {speed * 0.4f, speed},
            .drag = 3,
            .size = {30, 58},
            .endScale = 0.2f,
            .rotation = {0, 90},
            .spin = {-200, 200}};
}

ParticleStyle Streaks(std::vector<Color> colors, int count, float speed) {
    return {.sprites = {Sprite("fx/Streak")},
            .colors = std::move(colors),
            .burst = count,
            .lifetime = {0.25f, 0.45f},
            .speed = {speed * 0.6f, speed},
            .drag = 2,
            .size = {90, 170},
            .endScale = 0.5f,
            .alignToMotion = true};
}

// Speed follows size, so large puffs spread in proportion: a size of 60 gives speeds from 90 to
// 210. Gravity is negative, so smoke rises where debris falls.
ParticleStyle Smoke(Color color, int count, float size) {
    return {.sprites = {Sprite("fx/Puff")},
            .colors = {color},
            .burst = count,
            .lifetime = {0.35f, 0.6f},
            .speed = {size * 1.5f, size * 3.5f},
            .gravity = -120,
            .drag = 4,
            .size = {size * 0.6f, size},
            .endScale = 1.5f,
            .rotation = {-30, 30},
            .spin = {-60, 60},
            .fadeOut = 0.7f};
}

ParticleStyle Trail(const char* sprite, std::vector<Color> colors, float perSecond, float size) {
    return {.sprites = {Sprite(sprite)},
            .colors = std::move(colors),
            .perSecond = perSecond,
            .loop = true,
            .lifetime = {0.2f, 0.4f},
            .area = {20, 20},
            .speed = {10, 70},
            .size = {size * 0.6f, size},
            .endScale = 0.2f,
            .rotation = {0, 90},
            .trail = true};
}

ParticleStyle Twinkle(Color color, float perSecond) {
    return {.sprites = {Sprite("fx/Spark")},
            .colors = {color},
            .perSecond = perSecond,
            .loop = true,
            .lifetime = {0.5f, 0.8f},
            .area = {90, 90},
            .size = {24, 42},
            .spin = {-90, 90},
            .fadeIn = 0.4f,
            .fadeOut = 0.5f};
}

Ref<ParticleEmitter> Add(Ref<Object> parent, ParticleStyle style) {
    return parent->AddChild("Particles")->Add<ParticleEmitter>(std::move(style), Sorting("FxGem", 2));
}

// Takes its order from Add and goes one higher, so light lies at 3 over matter at 2, and still
// does if the order in Add changes.
Ref<ParticleEmitter> AddLight(Ref<Object> parent, ParticleStyle style) {
    const Ref<ParticleEmitter> light = Add(parent, std::move(style));
    light->additive = true;
    // All light is drawn together, since every change between light and matter costs a draw call.
    light->sorting.SetOrder(light->sorting.Order() + 1);
    return light;
}

} // namespace Sparks
