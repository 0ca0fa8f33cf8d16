#pragma once

#include "foundation/Forward.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

#include <array>

namespace Cordale::Game::UI {

/// A star on the score bar.
class ProgressStar : public Component {
public:
    Ref<Image> image;
    Sprite onSprite, offSprite;
    Ref<ParticleEmitter> starParticle;

    void Activate();
    void Reset();

private:
    void OnCreate() override { Reset(); }
};

/// The score bar with its three stars.
class ProgressBar : public Component {
public:
    Ref<ProgressStar> star1Image, star2Image, star3Image;
    Ref<Image> bar;
    /// The shares of the bar up to the first star and from there to the second; the third has the rest.
    float star1BarHolderRate = 0.3f;
    float star2BarHolderRate = 0.3f;

    /// The stars earned in this play.
    int starReachNumber = 0;

    /// Starts afresh with the scores of the three stars.
    void Fill(int score1, int score2, int score3);
    void UpdateProgressBar(int score);
    /// Puts the stars out.
    void Reset();

private:
    float FillFor(int score) const;

    int star1 = 0, star2 = 0, star3 = 0;
    std::array<bool, 3> starAchieved{};
};

} // namespace Cordale::Game::UI
