/*
 * Dresses the level map with grounds, a road, signposts, props and drifting motes. AddMapScenery
 * makes two holders, one for still scenery and one for particles, and fills the first from the
 * back to the front. Edges, road stretches, signposts and props carry a BgRange and motes a
 * ParticleRange, which tie them to level numbers; the grounds and the clouds carry none. Props
 * find room through Plots, which keeps a list of taken rectangles per land and draws from a random
 * source seeded with the land's index. The order of claims therefore decides the map's look, and
 * one more or one fewer draw shifts what follows in that land.
 */
#include "content/screens/MapScenery.h"

#include "content/parts/Parts.h"
#include "content/screens/MapLayout.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/draw/Particles.h"
#include "platform/draw/Renderers.h"
#include "scenes/map/Culling.h"

#include <algorithm>
#include <cmath>

using namespace MapLayout;

namespace {

// Equal to the width of the content that AddTrail makes; change both together.
constexpr float MAP_WIDTH = 1440;
// Also sets how much room IsFree keeps beside the road's middle line.
constexpr float ROAD_WIDTH = 120;
/// The road and the motes in the air come in stretches short enough to be culled by the levels in view.
constexpr int LEVELS_PER_STRETCH = 5;

// A land's place in LANDS decides its levels: eight lands of 25 levels make up the 200 of
// LEVEL_COUNT, so adding a land means changing those numbers too.
struct Land {
    // Goes before the prop names, "Ground" and "Edge" in sprite paths: "Meadow" and "Cottage" give
    // "map/MeadowCottage".
    std::string prefix;
    std::string title;
    /// The first is the land's landmark.
    std::vector<std::string> props;
    /// What drifts through the air.
    const char* mote;
    Color moteColor;
};

// clang-format off
const std::vector<Land> LANDS{
    {"Meadow", "Sunny Meadow", {"Cottage", "Windmill", "Tree", "Hill", "Pond", "Flowers", "Fence", "Bush"},
     "fx/Dot", Color::Hex(0xfff7a8)},
    {"Woods", "Lollipop Woods", {"House", "Lollipop", "RainbowPop", "Lollipops", "FlossTree", "Canes", "Mushrooms",
                                 "Gumdrops"}, "fx/Spark", WHITE},
    {"Canyon", "Caramel Canyon", {"Mesa", "Arch", "Tent", "Cactus", "Pool", "Fudge", "ToffeeApple"},
     "fx/Spark", Color::Hex(0xffe27a)},
    {"Shore", "Soda Shore", {"Lighthouse", "Lagoon", "Palm", "Parasol", "Sandcastle", "Soda", "Shells"},
     "fx/Ring", Color::Hex(0x8fdcff)},
    {"Chocolate", "Chocolate Hills", {"House", "Hill", "Fountain", "Bar", "Cupcake", "Donut", "Tree", "Truffles"},
     "fx/Sprinkle", Color::Hex(0xffc2dc)},
    {"Peaks", "Marshmallow Peaks", {"Mountain", "PinkMountain", "Igloo", "Pine", "Snowman", "Marshmallows", "IceCream",
                                    "Pond"}, "fx/Dot", WHITE},
    {"Orchard", "Berry Orchard", {"JamHouse", "Cake", "CherryTree", "BlossomTree", "Strawberries", "BlueberryBush",
                                  "Basket", "Flowers"}, "fx/Heart", WHITE},
    {"Fair", "Starlight Fair", {"Castle", "Wheel", "Tent", "Carousel", "Balloons", "Lamp", "StarTree", "Stall"},
     "fx/Star", Color::Hex(0xffe27a)},
};
// clang-format on

int FirstLevelOf(int land) { return land * LEVELS_PER_LAND + 1; }

/// Where a land begins; the one after the last begins at the map's top.
float BottomOf(int land) {
    // The first land starts at the map's bottom edge and not at its first button, so that no bare
    // strip is left below it.
    if (land == 0) return 0;
    // Borders lie halfway between two buttons: land 1 starts with level 26, so its bottom is the
    // road's height at 25.5. Index 8, one past the last land, gives the map's top.
    return land < std::ssize(LANDS) ? RoadAt(static_cast<float>(FirstLevelOf(land)) - 0.5f).y : Height();
}

Place OnMap(Vec2 at, Vec2 size = {}) { return {at, size, Anchor::BOTTOM}; }

// Ties a decoration to the nearest level: a height that the road passes at 37.6 belongs to level
// 38. The clamp gives things below the first button or above the last one a level that exists.
void ShowNear(Ref<Object> decoration, float y) {
    const int level = std::clamp(static_cast<int>(std::lround(LevelAt(y))), 1, LEVEL_COUNT);
    decoration->Add<BgRange>(level, level);
}

void AddGrounds(Ref<Object> holder) {
    for (int land = 0; land < std::ssize(LANDS); ++land) {
        const float height = BottomOf(land + 1) - BottomOf(land);
        const Place place = OnMap({0, BottomOf(land) + height / 2}, {MAP_WIDTH, height});
        AddPicture(holder, "Ground", "map/" + LANDS[land].prefix + "Ground", place)->tiled = true;
    }
    // A second loop, because an edge straddles the border and the next land's ground would cover
    // it if that were added later. The last land has no neighbour above and gets no edge.
    for (int land = 0; land + 1 < std::ssize(LANDS); ++land) {
        const float y = BottomOf(land + 1) + 20;
        ShowNear(AddPicture(holder, "Edge", "map/" + LANDS[land].prefix + "Edge", OnMap({0, y}))->object, y);
    }
}

void AddRoad(Ref<Object> holder) {
    constexpr int LEGS_PER_LEVEL = 10;
    // Each stretch runs a little way under the next, so that no crack shows between them.
    constexpr int LEGS = LEVELS_PER_STRETCH * LEGS_PER_LEVEL;
    constexpr int OVERLAP = 2;
    const Sprite sprite("map/Road");
    // Length of road laid so far. Each stretch shifts its pattern by this much, so that the
    // picture runs on across the joints instead of starting afresh.
    float travelled = 0;
    // Starts below the road's first level, -2. RoadAt clamps, so the points from -5 to -2 fall
    // together and add nothing to the length.
    for (int first = -LEVELS_PER_STRETCH; first <= LEVEL_COUNT; first += LEVELS_PER_STRETCH) {
        const Ref<LineRenderer> line = AddGroup(holder, "Road", OnMap({0, 0}))->Add<LineRenderer>();
        line->inCanvas = true;
        line->sprite = sprite;
        line->width = ROAD_WIDTH;
        line->repeatLength = sprite.Size().x;
        line->scroll = -travelled;
        for (int leg = 0; leg <= LEGS + OVERLAP; ++leg) {
            line->points.push_back(RoadAt(static_cast<float>(first) + static_cast<float>(leg) / LEGS_PER_LEVEL));
            // The two overlapping legs are left out, since the next stretch lays and counts the
            // same piece of road.
            if (leg > 0 && leg <= LEGS) travelled += glm::distance(line->points[leg - 1], line->points[leg]);
        }
        // Neighbours share the level at their joint, as in 5 to 10 and 10 to 15, so both show
        // while it is in view. The lower clamp ties the stretch below level 1 to the first button.
        line->object->Add<BgRange>(std::max(first, 1), std::max(first + LEVELS_PER_STRETCH, 1));
    }
}

/// Finds room for things beside the road of one land; always the same room, so that the map never changes.
class Plots {
public:
    explicit Plots(int land) : bottom(BottomOf(land) + BORDER), top(BottomOf(land + 1) - BORDER), random(land) {
        // Includes the last level of the land below and the first of the one above, because their
        // buttons and spots can reach over the border. For land 1 that is 25 to 51.
        for (int level = FirstLevelOf(land) - 1; level <= FirstLevelOf(land + 1); ++level) {
            taken.push_back(Rect::Around(LevelPosition(level) + Vec2(0, 20), {200, 250}));
            if (level % LEVELS_PER_SPOT == 0)
                taken.push_back(Rect::Around(SpotBeside(level) + Vec2(0, 60), {220, 260}));
        }
    }

    /// The middle of a free plot at most `reach` to the side, anywhere in the land that is well away from `twins`.
    std::optional<Vec2> ClaimAny(Vec2 size, float reach, const std::vector<Vec2>& twins) {
        constexpr int TRIES = 80;
        constexpr float TWIN_DISTANCE = 800;
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            const float x = random.Range(-reach, reach);
            // The lower limit keeps a picture's foot inside the land. The upper one holds its
            // middle, so a tall picture may rise past the border.
            const float y = random.Range(bottom + size.y / 2, top);
            const auto isNear = [x, y](Vec2 twin) { return glm::distance(twin, Vec2(x, y)) < TWIN_DISTANCE; };
            // Claim comes last because it books the plot when it succeeds; a place too near a twin
            // must not be booked.
            if (std::ranges::none_of(twins, isNear) && Claim({x, y}, size)) return Vec2(x, y);
        }
        return {};
    }

    /// The middle of the lowest free plot that the narrowest screen shows whole.
    std::optional<Vec2> ClaimLowest(Vec2 size) {
        constexpr int STEP = 30;
        // Leaves 30 between the picture's outer edge and the side of the reference screen,
        // whatever its width.
        const float x = (Screen::REFERENCE_WIDTH - size.x) / 2 - STEP;
        for (int rise = 0; bottom + static_cast<float>(rise) < top; rise += STEP) {
            // The banner's height matters in the lowest land, whose bottom is just 90; it keeps
            // the first things there above the banner.
            const float y = std::max(bottom, Theme::BANNER_HEIGHT) + size.y / 2 + static_cast<float>(rise);
            for (const float side : {x, -x}) {
                if (Claim({side, y}, size)) return Vec2(side, y);
            }
        }
        return {};
    }

private:
    /// The corners of a picture are empty, so it needs a little less room than its size.
    bool Claim(Vec2 middle, Vec2 size) {
        const Rect plot = Rect::Around(middle, size * 0.92f);
        if (!IsFree(plot)) return false;
        taken.push_back(plot);
        return true;
    }

    bool IsFree(const Rect& plot) const {
        if (std::ranges::any_of(taken, [&plot](const Rect& other) { return plot.Overlaps(other); })) return false;
        // Grown by half the road's width on each side, so that testing the road's middle line is
        // enough to keep its whole width off the plot.
        const Rect verge = Rect::Around(plot.Center(), plot.Size() + ROAD_WIDTH);
        const float first = LevelAt(verge.min.y);
        // Follows the road upwards in fifths of a level, about 50 at a time, until it is above the
        // verge. RoadAt stands still past its last level, so the road has to reach higher than any
        // plot that is asked for, or this would not end.
        for (int step = 0;; ++step) {
            const Vec2 road = RoadAt(first + static_cast<float>(step) / 5);
            if (road.y > verge.max.y) return true;
            if (verge.Contains(road)) return false;
        }
    }

    static constexpr float BORDER = 90;

    float bottom, top;
    RandomSource random;
    std::vector<Rect> taken;
};

void AddSignpost(Ref<Object> holder, const Land& land, Plots& plots) {
    const std::optional<Vec2> at = plots.ClaimLowest(Sprite("map/Signpost").Size());
    if (!at) return;
    const Ref<Object> sign = AddPicture(holder, "Signpost", "map/Signpost", OnMap(*at))->object;
    AddLabel(sign, "Name", land.title, Theme::Heading(34, Theme::DARK_CHOCOLATE), {{0, 32}, {250, 80}});
    ShowNear(sign, at->y);
}

// The signpost claims first and so gets the lowest plot, with the landmark next. After that each
// round offers every remaining kind one place, which mixes the kinds and lets a crowded land
// simply end up with fewer.
void AddProps(Ref<Object> holder, int landIndex) {
    constexpr int ROUNDS = 9;
    constexpr int LANDMARK_ROUNDS = 2;
    constexpr int INNER_ROUNDS = 4;
    const Land& land = LANDS[landIndex];
    Plots plots(landIndex);
    AddSignpost(holder, land, plots);
    // Where each kind already stands, so that ClaimAny can keep its copies 800 apart.
    std::vector<std::vector<Vec2>> placed(land.props.size());
    for (int round = 0; round < ROUNDS; ++round) {
        // The early rounds fill what a phone shows, the later ones the sides of a wide screen too.
        const float reach = round < INNER_ROUNDS ? 450 : MAP_WIDTH / 2 - 40;
        for (size_t prop = round < LANDMARK_ROUNDS ? 0 : 1; prop < land.props.size(); ++prop) {
            const std::string sprite = "map/" + land.prefix + land.props[prop];
            // Odd rounds are smaller, so that copies differ: a picture 200 wide is 170 wide there.
            // The plot is claimed at the reduced size.
            const Vec2 size = Sprite(sprite).Size() * (round % 2 == 0 ? 1.f : 0.85f);
            const bool greetsThePlayer = round == 0 && prop == 0;
            if (const auto at = greetsThePlayer ? plots.ClaimLowest(size) : plots.ClaimAny(size, reach, placed[prop])) {
                placed[prop].push_back(*at);
                ShowNear(AddPicture(holder, land.props[prop], sprite, OnMap(*at, size))->object, at->y);
            }
        }
    }
}

void AddMotes(Ref<Object> holder) {
    for (int first = 1; first <= LEVEL_COUNT; first += LEVELS_PER_STRETCH) {
        const int last = first + LEVELS_PER_STRETCH - 1;
        // Works without subtracting 1 because the first levels are 1, 6, 11 and so on, never a
        // multiple of 25: 21 gives land 0 and 26 gives land 1.
        const Land& land = LANDS[first / LEVELS_PER_LAND];
        const ParticleStyle style{.sprites = {Sprite(land.mote)},
                                  .colors = {land.moteColor},
                                  .perSecond = 3,
                                  .loop = true,
                                  .lifetime = {2, 4},
                                  .area = {MAP_WIDTH, 800},
                                  .speed = {10, 40},
                                  .size = {16, 34},
                                  .spin = {-60, 60},
                                  .fadeIn = 0.3f};
        const Ref<Object> motes = AddGroup(holder, "Motes", OnMap({0, LevelPosition((first + last) / 2).y}));
        motes->Add<ParticleEmitter>(style)->inCanvas = true;
        motes->Add<ParticleRange>(first, last);
    }
}

} // namespace

void AddMapScenery(Ref<Object> content) {
    const Ref<OptimizeParticlesInMap> culling = content->Add<OptimizeParticlesInMap>();
    culling->bgHolder = AddLayer(content, "Scenery");
    AddGrounds(culling->bgHolder);
    AddRoad(culling->bgHolder);
    for (int land = 0; land < std::ssize(LANDS); ++land) AddProps(culling->bgHolder, land);
    AddPicture(culling->bgHolder, "Clouds", "map/CloudBank", {.at = {0, -280}, .anchor = Anchor::TOP});
    culling->partiicleHolder = AddLayer(content, "Air");
    AddMotes(culling->partiicleHolder);
}
