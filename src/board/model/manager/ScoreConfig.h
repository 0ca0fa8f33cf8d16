#pragma once

#include "foundation/Forward.h"

namespace Cordale::Game::Common {

/// Every score of the game. The names, spelling included, are the keys of the resource "score_configuration".
struct ScoreConfig {
    // For each piece of a match
    int NOMRAL_CANDY_DAMAGE = 50;
    int BOSS_CANDY_DAMAGE = 1000;

    // For making a special candy, and for setting one off in a match
    int CREATE_STRIPED = 300;
    int CREATE_WRAPPED = 500;
    int CREATE_BOOM = 600;
    int ACTIVE_STRIPED_BY_MATCH = 600;
    int ACTIVE_WRAPPED_BY_MATCH = 1200;

    // Once for each combination
    int COMBO_BOOM_WITH_NORMAL = 1600;
    int COMBO_BOOM_WITH_STRIPED = 1700;
    int COMBO_BOOM_WITH_WRAPPED = 1800;
    int COMBO_BOOM_WITH_BOOM = 8000;
    int COMBO_STRIPED_WITH_STRIPED = 8000;
    int COMBO_STRIPED_WITH_WRAPPED = 8000;
    int COMBO_WRAPPED_WITH_WRAPPED = 2400;

    // For each piece that a combination clears or transforms
    int COMBO_BOOM_WITH_NORMAL_DAMAGE = 200;
    int COMBO_BOOM_WITH_STRIPED_DAMAGE = 160;
    int COMBO_BOOM_WITH_WRAPPED_DAMAGE = 200;
    int COMBO_BOOM_WITH_BOOM_DAMAGE = 1000;
    int COMBO_STRIPED_WITH_STRIPED_DAMAGE = 120;
    int COMBO_STRIPED_WITH_WRAPPED_DAMAGE = 180;
    int COMBO_WRAPPED_WITH_WRAPPED_DAMAGE = 150;
    int BOOM_CREATE_NORMAL = 200;
    int BOOM_CREATE_STRIPED = 400;
    int BOOM_CREATE_WRAPPED = 600;

    // For each hit on a layer or blocker, and each thing collected
    int EXPLODE_PRISION = 150;
    int EXPLODE_BISCUIT = 100;
    int EXPLODE_MONKEY = 500;
    int EXPLODE_BUG = 200;
    int EXPLODE_ROCKET = 200;
    int EXPLODE_TEDDY_PIECE = 100;
    int EXPLODE_CHOCOLATE = 200;
    int EXPLODE_ICE = 180;
    int COLLECT_TEDDY = 5000;
    int COLLECT_BRING_DOWN = 2000;

    // At the end of a won level
    int FINISH_BOSS_GOAL = 50000;
    int FINISH_TEDDY_GOAL = 5000;
    int REWARD_BUG_ITEM_GOAL = 600;
    int REWARD_NORMAL_CANDY_GOAL = 500;
    int REWARD_SPECIAL_CANDY_GOAL = 2000;
    int REWARD_BRING_DOWN_GOAL = 1000;
    int REWARD_BISCUIT_GOAL = 500;
    int REWARD_MONKEY_GOAL = 1500;
    int REWARD_MOVE = 1000;

    // The mechanics and modes
    int BEE_HOUSE_COLLECTED = 200;
    int ROCKET_COLLECTED = 100;
    int SHAPE_COLLECTED = 1000;
    int SNAIL_COLLECTED = 2000;
    int FROG_MODE_WIN = 10000;
};

/// The resource "score_configuration", read as `ReadGameConfiguration` reads its own, with the values above built in.
ScoreConfig ReadScoreConfig();

} // namespace Cordale::Game::Common
