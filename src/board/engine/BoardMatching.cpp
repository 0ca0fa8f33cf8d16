// Which matches are on the board, what they score and which special candies they make.

#include "board/engine/BoardHelpers.h"

#include "board/engine/SuggestController.h"
#include "board/model/matching/MatchDetectors.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"
#include "modes/snail/Snail.h"
#include "scenes/GameScene.h"
#include "scenes/hud/CollectShapeGoalUI.h"
#include "scenes/hud/ComplimentText.h"
#include "scenes/hud/GameUi.h"

#include <algorithm>

using namespace BoardHelpers;

namespace {

// Turns the matches found on the grid into explosions, points and special candies, then starts the
// settle that refills the gaps. HandleMatches resolves the matches in turn, and ResolveMatch
// chooses between plain destruction and a merge into a special candy. A merge outlives the call as
// a routine, which slides the pieces together and then puts the special on the grid. The pieces'
// flags, the grid and lastSelectedTile are shared state, so the position of the new candy is fixed
// before anything explodes.
constexpr float FALLING_AFTER_PLAYER_MATCH_TIME = 0.1f;
constexpr float FALLING_AFTER_SPECIAL_TIME = 0.5f;
constexpr float MERGE_TIME = 0.15f;
constexpr int STRIPED_MATCH_SIZE = 4;
constexpr int BOOM_LINE_LENGTH = 5;
constexpr int MERGING_ORDER = -1;
constexpr int COOL_CASCADE = 4;
constexpr int PERFECT_CASCADE = 6;
constexpr int FIRST_AWESOME_CASCADE = 8;

bool Contains(const GameBoard::Pieces& pieces, Ref<Object> piece) {
    return std::find(pieces.begin(), pieces.end(), piece) != pieces.end();
}

// The list must not be empty, since the sum is divided by its size.
Vec2 AveragePosition(const GameBoard::Pieces& pieces) {
    Vec2 sum{0};
    for (const Ref<Object> piece : pieces) sum += piece->Position();
    return sum / static_cast<float>(pieces.size());
}

/// The place of the piece that is nearest to the middle of them all.
Vec2 GetAVGPosition(const GameBoard::Pieces& pieces) {
    // The average is computed once in the capture, not at each comparison. With four pieces at x
    // 0, 1, 2 and 3 the middle is 1.5; the pieces at 1 and 2 tie, and the one listed first wins.
    const auto isNearer = [middle = AveragePosition(pieces)](Ref<Object> a, Ref<Object> b) {
        return glm::distance(a->Position(), middle) < glm::distance(b->Position(), middle);
    };
    return (*std::min_element(pieces.begin(), pieces.end(), isNearer))->Position();
}

// Leaves out the pieces that isSingleCandyColor accepts, so that the score appears near the
// others. If that would leave nothing, all the pieces count again, which keeps GetAVGPosition from
// getting an empty list.
Vec2 GetScorePosition(const GameBoard::Pieces& pieces) {
    if (pieces.empty()) throw std::runtime_error("AVGPosition not valid with empty list");
    GameBoard::Pieces specialScoreTiles = pieces;
    std::erase_if(specialScoreTiles, Utils::isSingleCandyColor);
    return GetAVGPosition(specialScoreTiles.empty() ? pieces : specialScoreTiles);
}

// The order of the tests matters. Five in a row give a Boom, while five in an L of three by three
// span only three cells and give a Wrapped. Exactly four give stripes that run across the match,
// so a horizontal four makes a VStriped. Three give None.
CreatSpecialType SpecialMadeBy(const Match& match) {
    if (GameBoard::CanMakeBoomFromMatch(match)) return CreatSpecialType::Boom;
    if (match.tiles.size() > STRIPED_MATCH_SIZE) return CreatSpecialType::Wrapped;
    if (match.tiles.size() < STRIPED_MATCH_SIZE) return CreatSpecialType::None;
    return match.type == MatchType::Horizontal ? CreatSpecialType::VStriped : CreatSpecialType::HStriped;
}

struct Creation {
    const char* sound;
    int points;
};

// Whatever is neither Boom nor Wrapped counts as striped, None included, so callers must rule out
// None first, as ResolveMatch does.
Creation CreationOf(CreatSpecialType type, const ScoreConfig& scores) {
    if (type == CreatSpecialType::Boom) return {SoundName::MatchBoom, scores.CREATE_BOOM};
    if (type == CreatSpecialType::Wrapped) return {SoundName::MatchWrapped, scores.CREATE_WRAPPED};
    return {SoundName::MatchStriped, scores.CREATE_STRIPED};
}

int PointsOf(const Match& match, const ScoreConfig& scores) {
    int points = 0;
    for (const Ref<Object> piece : match.tiles) {
        if (piece->Has<StripedCandy>()) {
            points += scores.ACTIVE_STRIPED_BY_MATCH;
        } else if (piece->Has<WrappedCandy>()) {
            points += scores.ACTIVE_WRAPPED_BY_MATCH;
        } else {
            points += scores.NOMRAL_CANDY_DAMAGE;
        }
    }
    return points;
}

void PlayMatchSound(size_t matchCount) {
    // Louder with more matches at once: one gives 0.55, two 0.75, three 0.95, and from four on the
    // volume stays at 1.
    const float volume = std::min(0.2f * static_cast<float>(matchCount) + 0.35f, 1.f);
    SoundPlayer::Instance->PlayOneShot(SoundName::MatchNormal, volume, Random::Range(0.6f, 1.f));
    Log::Info(fmt::format("Match sound: {}", volume));
}

} // namespace

// Returns true when matches were resolved and ApplyGravity was called. False can also mean that
// matches were resolved while a colour bomb is active, so callers in the settle ask
// IsSomethingFiring as well.
bool GameBoard::HandleMatches(bool isPlayerMatch) {
    // Must precede the resolving below, which counts into matchInAMove; the counts of the last
    // move would otherwise run on into this one. Cascades skip it and add to the same move.
    if (isPlayerMatch) BeginMove();
    const std::vector<Match> matches = DetectAllMatches(*this);
    if (matches.empty()) return false;

    SuggestController::Instance->ClearSuggestMatch();
    if (IsCollectShapeGoal()) gameUi->collectShapeUI->CheckSubGoal(matches);
    bool involvesSpecial = false;
    // The compound assignment calls ResolveMatch for each match. A short-circuiting || would stop
    // resolving after the first match that involves a special.
    for (const Match& match : matches) involvesSpecial |= ResolveMatch(match, isPlayerMatch);
    PlayMatchSound(matches.size());
    CountCascade(isPlayerMatch);

    // The bomb starts the settle itself when it is done, so none is started here.
    if (boomActiving) return false;
    // These delays come on top of the settle's own 0.3 seconds: a player's plain match waits 0.4
    // in all, one with a special 0.8, a plain cascade 0.3.
    const float plainDelay = isPlayerMatch ? FALLING_AFTER_PLAYER_MATCH_TIME : 0;
    ApplyGravity(involvesSpecial ? FALLING_AFTER_SPECIAL_TIME : plainDelay);
    return true;
}

void GameBoard::BeginMove() {
    ResetMatchsInAmove();
    explodedChocolate = false;
    if (!level->ContainGoal<CollectSnailGoal>()) return;
    for (const Ref<Snail> snail : AllOnGrid<Snail>()) ++snail->NoMoveCounter;
}

// Returns whether a special candy was made or set off, which HandleMatches uses to choose the
// longer delay.
bool GameBoard::ResolveMatch(const Match& match, bool isPlayerMatch) {
    // Done for the whole match before the first explosion, so that no piece is still unmarked when
    // a neighbour's blast reaches it.
    for (const Ref<Object> piece : match.tiles) piece->Get<Candy>()->isDestroyByMatched = true;
    const CandyColor color = match.GetColor();
    ++matchInAMove[color];

    const CreatSpecialType createType = SpecialMadeBy(match);
    // Comes before the test for a special, so even four boss candies in a line just explode. Four
    // of them show four times BOSS_CANDY_DAMAGE.
    if (Utils::isBossCandy(color)) {
        ExplodeScored(match.tiles);
        const int damage = scoreConfig.BOSS_CANDY_DAMAGE * static_cast<int>(match.tiles.size());
        fxPool->FadeTileScore(damage, AveragePosition(match.tiles));
    } else if (createType == CreatSpecialType::None) {
        ExplodeScored(match.tiles);
        UpdateScoreAt(PointsOf(match, scoreConfig), AveragePosition(match.tiles));
    } else {
        // The cell is worked out as an argument, while the chosen piece still stands on the grid.
        MergeIntoSpecial(match, createType, CellOf(CreationPiece(match, createType, isPlayerMatch)));
        return true;
    }
    return std::any_of(match.tiles.begin(), match.tiles.end(), IsSpecialCandy);
}

void GameBoard::ExplodeScored(const Pieces& pieces) {
    for (const Ref<Object> piece : pieces) {
        // Set before ExplodeTile so that the flag is already there during the explosion; the
        // callers show or add the score for the match as a whole.
        piece->Get<Tile>()->isScored = true;
        ExplodeTile(piece);
    }
}

// Measures the longer side of the box around the match. Five across with two more hanging below
// span five and qualify; an L of three by three also has five pieces but spans three. The size
// test also keeps front() from an empty list.
bool GameBoard::CanMakeBoomFromMatch(const Match& match) {
    if (match.tiles.size() < BOOM_LINE_LENGTH) return false;
    Vec2i low = CellOf(match.tiles.front());
    Vec2i high = low;
    for (const Ref<Object> piece : match.tiles) {
        low = glm::min(low, CellOf(piece));
        high = glm::max(high, CellOf(piece));
    }
    return std::max(high.x - low.x, high.y - low.y) + 1 >= BOOM_LINE_LENGTH;
}

// Prefers the piece the player moved, then the crossing of an X shape, then the middle one of the
// pieces that moved since the last turn ended, then a fixed place in the match. A Wrapped ignores
// the player's choice.
Ref<Object> GameBoard::CreationPiece(const Match& match, CreatSpecialType createType, bool isPlayerMatch) const {
    if (isPlayerMatch && createType != CreatSpecialType::Wrapped) {
        if (Contains(match.tiles, lastSelectedTile)) return lastSelectedTile;
        if (Contains(match.tiles, lastOtherSelectedTile)) return lastOtherSelectedTile;
    }
    if (match.type == MatchType::XShaped) return match.centerTile;

    Pieces moved = match.tiles;
    std::erase_if(moved, [](Ref<Object> piece) { return !piece->Get<Tile>()->justMoved; });
    // With three moved pieces this takes index 1, with four index 2.
    if (!moved.empty()) return moved[moved.size() / 2];
    // A Boom from five pieces lands on index 2, the middle; the others use index 1.
    return match.tiles[createType == CreatSpecialType::Boom ? match.tiles.size() / 2 : 1];
}

// Special candies in the match go off at once, while normal ones stay on the grid until they have
// slid together. Their neighbours are damaged here already.
void GameBoard::MergeIntoSpecial(const Match& match, CreatSpecialType createType, Vec2i cell) {
    const Creation creation = CreationOf(createType, scoreConfig);
    Sound(creation.sound);
    // Taken before the explosions below can move pieces or send them away.
    const Vec2 scorePosition = GetScorePosition(match.tiles);

    Pieces normalList;
    Pieces specials;
    for (const Ref<Object> piece : match.tiles) {
        // The blast of an earlier match may have sent it off to a goal already, and it must get there.
        if (IsOnGrid(piece)) (IsNormalCandy(piece) ? normalList : specials).push_back(piece);
    }
    for (const Ref<Object> piece : normalList) {
        const Ref<Candy> candy = piece->Get<Candy>();
        // The flags must be set before the neighbours are damaged, since that may set off blasts
        // that come back to these pieces.
        candy->isScored = candy->isCreatingSpecial = candy->isElementForCreateSpecialCandy = true;
        CheckForDestroyNeightBoor(piece);
    }
    ExplodeScored(specials);
    UpdateScoreAt(PointsOf(match, scoreConfig) + creation.points, scorePosition);

    // The specials that just exploded may have cleared some of the normal candies, so the list is
    // filtered a second time.
    std::erase_if(normalList, [this](Ref<Object> piece) { return !IsOnGrid(piece); });
    Start(MergeSpecialCandyRoutine(std::move(normalList), cell, createType, match.GetColor()));
}

// The parameters are values because the routine runs on after HandleMatches has dropped its list
// of matches. It needs 0.15 seconds, less than the 0.3 a new settle waits at the least, so the
// special is in place before pieces fall.
Routine GameBoard::MergeSpecialCandyRoutine(Pieces moveTiles, Vec2i creatPos, CreatSpecialType createType,
                                            CandyColor color) {
    const Vec2 target = GetTilePosition(creatPos.x, creatPos.y);
    for (const Ref<Object> piece : moveTiles) {
        StopMotion(piece);
        const Ref<Candy> candy = piece->Get<Candy>();
        candy->takenDamage = 0;
        SetDrawingOrder(piece, MERGING_ORDER);
        candy->SlideTo(target, MERGE_TIME);
    }
    co_await Seconds(MERGE_TIME);

    for (const Ref<Object> piece : moveTiles) {
        piece->Get<Candy>()->isCreatingSpecial = false;
        // Another blast may have cleared the piece during the slide.
        if (IsOnGrid(piece)) ExplodeTile(piece);
    }
    // A bolt may have put a new candy there meanwhile.
    if (const Ref<Object> occupant = GetTile(creatPos.x, creatPos.y)) RemoveTile(occupant);
    const Ref<Object> special = CreateSpecialCandy(createType, color, creatPos.x, creatPos.y);
    fxPool->SpawnFxCreateSpecialCandy(target);
    Trigger(special, "CreateSpecial");
}

Ref<Object> GameBoard::CreateSpecialCandy(CreatSpecialType createType, CandyColor color, int x, int y) {
    switch (createType) {
    case CreatSpecialType::HStriped: return CreateStriped(color, x, y, StripeDirection::Horizontal);
    case CreatSpecialType::VStriped: return CreateStriped(color, x, y, StripeDirection::Vertical);
    case CreatSpecialType::Wrapped: return CreateWrappedTile(color, x, y);
    case CreatSpecialType::Boom: return CreateColorBomb(x, y);
    default: throw std::runtime_error("Fail input type: None");
    }
}

Ref<Object> GameBoard::CreateStriped(CandyColor color, int x, int y, StripeDirection direction) {
    return Place(tilePool->GetStripedCandy(direction, color), x, y);
}

Ref<Object> GameBoard::CreateWrappedTile(CandyColor color, int x, int y) {
    return Place(tilePool->GetWrappedCandy(color), x, y);
}

Ref<Object> GameBoard::CreateColorBomb(int x, int y) { return Place(tilePool->colorBombCandyPool->GetObject(), x, y); }

// Counts the rounds of matches that follow from one player move and praises the even ones: 2 is
// Good, 4 Cool, 6 Perfect, and 8, 10 and so on Awesome. The player's own match is round 1 and
// stays silent. The opponent's rounds in a duel are not counted.
void GameBoard::CountCascade(bool isPlayerMatch) {
    if (!isPlayerTurn) return;
    if (isPlayerMatch) consecutiveCascades = 0;
    if (isComplete) return;

    const auto compliment = [this](ComplimentType type, const char* sound) {
        gameScene->ShowComplimentText(static_cast<int>(type));
        Sound(sound);
    };
    const int count = ++consecutiveCascades;
    if (count % 2 != 0) return;
    if (count >= FIRST_AWESOME_CASCADE) return compliment(ComplimentType::Awesome, SoundName::Combo4);
    if (count == PERFECT_CASCADE) return compliment(ComplimentType::Perfect, SoundName::Combo3);
    if (count == COOL_CASCADE) return compliment(ComplimentType::Cool, SoundName::Combo2);
    compliment(ComplimentType::Good, SoundName::Combo1);
}
