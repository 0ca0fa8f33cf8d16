#pragma once

#include "platform/draw/Particles.h"

/// The particle looks that the board's effects are put together from. Sizes and speeds are in reference pixels.
namespace Sparks {

inline constexpr Color GOLD = Color::Hex(0xffe27a);
inline constexpr Color FLAME = Color::Hex(0xff9a3c);
inline constexpr Color SKY = Color::Hex(0xa8e6ff);

/// The six candy colours.
std::vector<Color> Rainbow();

/// One picture that grows from one width to another as it fades.
ParticleStyle Swell(const char* sprite, Color color, float fromWidth, float toWidth, float seconds);
/// Bits that are thrown up and tumble down.
ParticleStyle Debris(const char* sprite, int count, float speed, float size);
/// Stars that shoot outwards and die away.
ParticleStyle Stars(std::vector<Color> colors, int count, float speed);
/// Lines that race outwards.
ParticleStyle Streaks(std::vector<Color> colors, int count, float speed);
ParticleStyle Smoke(Color color, int count, float size);
/// Left behind by something that flies.
ParticleStyle Trail(const char* sprite, std::vector<Color> colors, float perSecond, float size);
/// Stars that come and go over a piece.
ParticleStyle Twinkle(Color color, float perSecond);

/// Adds particles over the pieces, on a child of their own. `AddLight` makes them shine.
Ref<ParticleEmitter> Add(Ref<Object> parent, ParticleStyle style);
Ref<ParticleEmitter> AddLight(Ref<Object> parent, ParticleStyle style);

} // namespace Sparks
