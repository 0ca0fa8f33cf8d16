/*
 * Turns a swapped pair into the combination it sets off. Classify tries the pairings one by one
 * and returns a new combination with its goal kind, or an empty Found; GetCombo then fills in the
 * two pieces and the caller's outputs. The order of the pair does not affect the choice, but it
 * decides which piece is stored as tileA and which as tileB.
 */
#include "board/model/combos/ComboDetector.h"

#include "board/model/pieces/ColorBomb.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"
#include "meta/quests/QuestSystem.h"

#include <optional>

namespace Cordale::Game::Common {
namespace {

using Kind = MatchSpecialCandyGoalType;

struct Found {
    std::unique_ptr<Combo> combo{};
    /// Unset when one of the two is not a special piece.
    std::optional<Kind> kind{};
};

template <class One, class Other> bool IsPair(Ref<Tile> a, Ref<Tile> b) {
    return (a.As<One>() && b.As<Other>()) || (a.As<Other>() && b.As<One>());
}

Found Classify(Ref<Tile> a, Ref<Tile> b) {
    using std::make_unique;
    if (IsPair<ColorBomb, ColorBomb>(a, b)) return {make_unique<TwoColorBombCombo>(), Kind::BoomXBoom};
    if (IsPair<ColorBomb, WrappedCandy>(a, b))
        return {make_unique<ColorBombWithWrappedCandyCombo>(), Kind::WrappedXBoom};
    if (IsPair<ColorBomb, StripedCandy>(a, b))
        return {make_unique<ColorBombWithStripedCandyCombo>(), Kind::StripedXBoom};
    // Comes after the wrapped and striped tests, so a piece that answers to Candy and to one of
    // those gets the special combination. The kind is left unset here.
    if (IsPair<ColorBomb, Candy>(a, b)) return {make_unique<ColorBombWithCandyCombo>()};
    if (IsPair<WrappedCandy, WrappedCandy>(a, b)) return {make_unique<TwoWrappedCandyCombo>(), Kind::WrappedXWrapped};
    if (IsPair<WrappedCandy, StripedCandy>(a, b)) {
        // The striped piece may be on either side: a if it is striped, otherwise b.
        const Ref<StripedCandy> striped = (a.As<StripedCandy>() ? a : b).As<StripedCandy>();
        return {make_unique<WrappedWithStripedCandyCombo>(striped->direction), Kind::StripedXWrapped};
    }
    if (IsPair<StripedCandy, StripedCandy>(a, b)) return {make_unique<TwoStripedCandyCombo>(), Kind::StripedXStriped};
    return {};
}

} // namespace

std::unique_ptr<Combo> ComboDetector::GetCombo(Ref<Tile> tileA, Ref<Tile> tileB, MatchSpecialCandyGoalType& comboType,
                                               bool& twoSpecial) {
    Found found = Classify(tileA, tileB);
    if (!found.combo) return nullptr;
    if (IsPair<ColorBomb, Candy>(tileA, tileB)) QuestSystem::Instance().TriggerEvent(QuestEvent::CollectColorBoom, 1);
    // With the kind unset, as for a colour bomb and a plain candy, comboType keeps the caller's
    // value and twoSpecial becomes false.
    comboType = found.kind.value_or(comboType);
    twoSpecial = found.kind.has_value();
    found.combo->tileA = tileA;
    found.combo->tileB = tileB;
    // The move must be spelled out, since combo is a member of a local and return would try to
    // copy it.
    return std::move(found.combo);
}

} // namespace Cordale::Game::Common
