/*
 * Turns the running score into a bar fill and up to three lit stars. `Fill` sets the thresholds of
 * a play and clears what was earned; `UpdateProgressBar` then takes the total score, not the gain,
 * as often as it changes. `FillFor` splits the bar into three stretches, one for each threshold.
 */
#include "scenes/hud/ProgressBar.h"

#include "platform/animation/Animator.h"
#include "platform/draw/Particles.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Cordale::Game::UI {
namespace {

// A threshold of 0 or less counts as fully reached, which also avoids a division by zero.
float ShareOf(int score, int threshold) {
    return threshold > 0 ? static_cast<float>(score) / static_cast<float>(threshold) : 1;
}

} // namespace

void ProgressStar::Activate() {
    image->sprite = onSprite;
    Get<Animator>()->SetTrigger("Pop");
    starParticle->Play();
}

void ProgressStar::Reset() { image->sprite = offSprite; }

void ProgressBar::Fill(int score1, int score2, int score3) {
    Reset();
    star1 = score1;
    star2 = score2;
    star3 = score3;
    starAchieved = {};
    starReachNumber = 0;
    bar->fillAmount = 0;
}

// Changes the pictures alone. The flags in `starAchieved` stay set until `Fill` clears them, and a
// star whose flag is set is not lit again.
void ProgressBar::Reset() {
    for (const Ref<ProgressStar> star : {star1Image, star2Image, star3Image}) star->Reset();
}

void ProgressBar::UpdateProgressBar(int score) {
    const std::array thresholds{star1, star2, star3};
    const std::array stars{star1Image, star2Image, star3Image};
    for (int i = 0; i < std::ssize(stars); ++i) {
        // The flag lets a star pop once in a play, though later scores pass its threshold too. One
        // big gain can light several stars in the same call.
        if (score < thresholds[i] || starAchieved[i]) continue;
        starAchieved[i] = true;
        stars[i]->Activate();
        starReachNumber = std::max(starReachNumber, i + 1);
    }
    bar->fillAmount = std::clamp(FillFor(score), 0.f, 1.f);
}

// Each stretch measures the score from 0, not from the star before it, so the bar leaps ahead at every star.
float ProgressBar::FillFor(int score) const {
    // With stars at 100, 200 and 400 and the default rates, 50 gives 0.15, 100 gives 0.3 and 400
    // gives 1.
    if (score <= star1) return ShareOf(score, star1) * star1BarHolderRate;
    if (score <= star2) return star1BarHolderRate + ShareOf(score, star2) * star2BarHolderRate;
    const float star3BarHolderRate = 1 - (star1BarHolderRate + star2BarHolderRate);
    return star1BarHolderRate + star2BarHolderRate + ShareOf(score, star3) * star3BarHolderRate;
}

} // namespace Cordale::Game::UI
