#pragma once

#include "board/model/level/Enums.h"
#include "platform/draw/Sprite.h"

#include <string>
#include <vector>

namespace Cordale::Game::Common {

/// One use of a booster on the board.
class Booster {
public:
    virtual ~Booster() = default;
    virtual void Resolve(Ref<GameBoard> board, int x, int y) = 0;
};

class ShovelBooster : public Booster {
public:
    void Resolve(Ref<GameBoard> board, int x, int y) override;
};

class BulldozerBooster : public Booster {
public:
    void Resolve(Ref<GameBoard> board, int x, int y) override;
};

class BlenderBooster : public Booster {
public:
    void Resolve(Ref<GameBoard> board, int x, int y) override;
};

/// Extra moves do nothing to the board.
class ExtraMoveBooster : public Booster {
public:
    void Resolve(Ref<GameBoard> /*board*/, int /*x*/, int /*y*/) override {}
};

} // namespace Cordale::Game::Common

/// When a booster is first offered, and the gift that comes with it.
struct BoosterLevel {
    BoosterType boosterType = BoosterType::Shovel;
    int appearLevel = 0;
    int giftNumber = 0;
    /// Its icon, and a picture of what it does.
    Sprite boosterSprite{}, featureSprite{};
};

struct BoosterLevelConfig {
    std::vector<BoosterLevel> booster;
};

/// How the shop presents a booster.
struct BoosterShopInfo {
    BoosterType type = BoosterType::Shovel;
    std::string boosterName{};
    Sprite icon{};
    std::string description{};
    std::string noteDescription{};
    Sprite descriptionSprite{};
};
