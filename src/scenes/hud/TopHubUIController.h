/*
 * Keeps a pair of sprites for each kind of level and applies one pair to two images. `OnCreate`
 * goes through `ThemeFor`, while the test methods hand a theme straight to `SetUI` whatever the
 * level is.
 */
#pragma once

#include "foundation/Forward.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

/// Dresses the top bar for the kind of level being played.
class TopHubUIController : public Component {
public:
    struct BackgroundTheme {
        Sprite topHub, topBackground;
    };

    Ref<Image> topHubImage, topHubBackground;
    BackgroundTheme bossTheme, newboss1Theme, newboss2Theme, collectTheme, teddyTheme, collectShapeTheme, pvpBossTheme,
        frogTheme;

    // Replaces both sprites together, so the bar and its background stay a pair.
    void SetUI(const BackgroundTheme& theme);

    // For trying the themes out

    void KillBossBGTest() { SetUI(bossTheme); }
    void KillNewBoss1BgTest() { SetUI(newboss1Theme); }
    void KillNewBoss2BgTest() { SetUI(newboss2Theme); }
    void KillNewBossPVPBgTest() { SetUI(pvpBossTheme); }
    void CollectTeddyBGTest() { SetUI(teddyTheme); }
    void CollectShapeBGTest() { SetUI(collectShapeTheme); }
    void CollectComonBGTest() { SetUI(collectTheme); }

private:
    void OnCreate() override;
    // Returns a reference to one of the themes above, valid for as long as this component lives.
    const BackgroundTheme& ThemeFor(const Level& level) const;
};
