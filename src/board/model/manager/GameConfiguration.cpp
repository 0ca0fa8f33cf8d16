/*
 * Looks up what a tile or an element scores, how many boosters a purchase gives and what a booster
 * costs. Scores and amounts come from the configuration object, with a default for kinds it does
 * not list, while prices come from the remote configuration.
 */
#include "board/model/manager/GameConfiguration.h"

#include "board/model/pieces/Collectable.h"
#include "board/model/pieces/ColorBomb.h"
#include "board/model/pieces/SpecialBlock.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"
#include "services/RemoteConfigController.h"

#include <optional>
#include <stdexcept>

namespace Cordale::Game::Common {
namespace {

std::optional<TileScoreType> KindOf(Ref<Tile> tile) {
    if (tile.As<StripedCandy>() || tile.As<WrappedCandy>() || tile.As<ColorBomb>()) return TileScoreType::SpecialCandy;
    if (tile.As<SpecialBlock>()) return TileScoreType::SpecialBlock;
    if (tile.As<Collectable>()) return TileScoreType::Collectable;
    // Tested last, so that a special piece which is also a `Candy` is not taken for a normal one.
    if (tile.As<Candy>()) return TileScoreType::NormalCandy;
    return {};
}

template <class Override, class Kind> int ScoreFor(const GameConfiguration& config, Kind kind) {
    for (const auto& entry : config.scoreOverrides) {
        const auto* found = dynamic_cast<const Override*>(entry.get());
        // The first matching entry in the list wins, and entries of the other override class are
        // skipped by the cast. A tile without a kind has an empty `kind`, which equals no entry's
        // type, so it gets the default score.
        if (found && found->type == kind) return found->score;
    }
    return config.defaultTileScore;
}

} // namespace

int GameConfiguration::GetBoosterAmount(BoosterType boosterType) const {
    const auto found = ingameBoosterAmount.find(boosterType);
    return found != ingameBoosterAmount.end() ? found->second : GameConfiguration().ingameBoosterAmount.at(boosterType);
}

int GameConfiguration::GetBoosterCost(BoosterType boosterType) {
    const auto prices = RemoteConfigController::Instance->GetData<BoosterData>();
    switch (boosterType) {
    case BoosterType::Shovel: return prices.ShovelPrice;
    case BoosterType::Bulldozer: return prices.BulldozerPrice;
    case BoosterType::ExtraMoves: return prices.ExtraMovePrice;
    case BoosterType::Blender: return prices.MiniTwisterPrice;
    }
    throw std::runtime_error("not exist data for this type: " + NameOf(boosterType));
}

int GameConfiguration::GetTileScore(Ref<Tile> tile) const { return ScoreFor<TileScore>(*this, KindOf(tile)); }

int GameConfiguration::GetElementScore(ElementType type) const { return ScoreFor<ElementScore>(*this, type); }

} // namespace Cordale::Game::Common
