/*
 * Plays sounds in a running game and compares the names the game recorded with those expected.
 * TakeSounds hands over what was played since it was last called, so each check sees just the
 * sounds made after the one before. The tests cover the limit on equal sounds in a frame, the
 * music fades and the return of pooled sources.
 */
#include "foundation/ObjectPool.h"
#include "foundation/sound/BackgroundMusic.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundPlayer.h"
#include "support/TestGame.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Lets the game settle and throws away the sounds of its start, so that a test begins with an
// empty record.
struct Sound : testing::Test {
    Sound() {
        game.Settle();
        game.TakeSounds();
    }

    TestGame game;
};

TEST_F(Sound, TwoBlastsOfAKindPlayInAFrameAndNothingWhenSwitchedOff) {
    const auto player = SoundPlayer::Instance;
    // The third "ActiveStriped" of the frame is dropped and the unknown name plays nothing, which
    // leaves three sounds.
    for (const char* name : {"ActiveStriped", "ActiveStriped", "ActiveStriped", "ActiveWrapped", "Unknown"}) {
        player->PlayOneShot(name);
    }
    // A new frame starts the count afresh, so the same name is heard again.
    game.RunFrame();
    player->PlayOneShot("ActiveStriped", 1, 0.6f);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("ActiveStriped", "ActiveStriped", "ActiveWrapped", "ActiveStriped"));
    // The shared source must stay at pitch 1 although the last call passed 0.6.
    EXPECT_EQ(player->audioSource->pitch, 1);

    SoundManager::instance->ToggleSound();
    player->PlayOneShot("Swap");
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
}

TEST_F(Sound, ChoosingThePlayingTuneEndsEveryFadeWithoutRestartingIt) {
    const auto music = SoundManager::instance->bgMusic;
    // Two fades are started so that a leftover one would still pull the volume down after the tune
    // is chosen.
    music->ReduceBackgroundMusicToZero();
    music->ReduceBackgroundMusicToZero();
    game.Wait(1);
    EXPECT_LT(music->Volume(), music->MaxMapVolume);
    SoundManager::instance->SetBackgroundMusic(AudioClip::Load("Music/Home"));
    game.Wait(3);
    EXPECT_EQ(music->Volume(), music->MaxMapVolume);
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
}

TEST_F(Sound, APooledSourceGoesBackWhenItsClipEndsOrIsStopped) {
    const auto manager = SoundManager::instance;
    const AudioClip wheel = AudioClip::Load("Sounds/Game/SpinWheel");
    manager->AddSounds({wheel});
    manager->PlaySound1("SpinWheel");
    // HideAll answers false while a source is out playing and true once it is back.
    EXPECT_FALSE(manager->Get<ObjectPool>()->HideAll());
    manager->StopSound("SpinWheel");
    EXPECT_TRUE(manager->Get<ObjectPool>()->HideAll());
    manager->PlaySound(wheel);
    // Waits a little past the end of the clip, without a call to stop it.
    game.Wait(wheel.length + 0.2);
    EXPECT_TRUE(manager->Get<ObjectPool>()->HideAll());
}

} // namespace
