/*
 * Keeps a bring-down item in three drawing bands, with particles below, the sprite between and
 * particles above.
 */
#include "board/model/pieces/Collectable.h"

#include "platform/draw/Particles.h"
#include "platform/draw/Renderers.h"

namespace Cordale::Game::Common {

void Collectable::UpPartilceSorting() { Sort({"AboveGem", 0}, {"AboveGem", 100}, {"AboveGem", 200}); }

void Collectable::OnActivate() {
    // The base reset puts the authored sorting back on each part, so the item's own bands must be
    // set after it.
    Tile::OnActivate();
    collected = false;
    Sort({"BelowGem"}, {"Gem"}, {"GemFx"});
}

void Collectable::Sort(Sorting below, Sorting item, Sorting above) {
    for (const Ref<ParticleEmitter> particles : belowParticleFxs) particles->sorting = below;
    mainSprite->sorting = item;
    for (const Ref<ParticleEmitter> particles : aboveParticleFxs) particles->sorting = above;
}

} // namespace Cordale::Game::Common
