#pragma once

#include "platform/objects/Object.h"
#include "platform/ui/Image.h"

#include <filesystem>

/// Photographs every piece with every biscuit and cover, as PIECE_BISCUIT_COVER.png. An empty sprite in a list of
/// layers stands for none. It stops game time.
class CaptureTileEditor : public Component {
public:
    std::vector<Sprite> biscuites, candies, iceAndPrisones;
    Ref<Image> biscuitImage, candyImage, topImage;
    std::filesystem::path Path;

    static void CaptureAPicture(const std::filesystem::path& path);
    Routine Start1();

private:
    void OnFirstRun() override;
    Routine CaptureCombination(Sprite candy, Sprite biscuit, Sprite cover);
};

/// A piece or a layer for `AutoGenerateTileEditor`.
struct Obstacle {
    Sprite graphic;
    /// The piece is never photographed with layers.
    bool alone = false;
    std::string Name{};

    /// That of the sprite, when it has none of its own.
    std::string GetName() const;
};

/// On a press of Space, photographs each piece by itself and with the layers over and under it, as
/// PIECE_UNDER_OVER.png.
class AutoGenerateTileEditor : public Component {
public:
    /// The first and the last of `tiles` to use.
    int start = 0, end = 0;
    std::filesystem::path ExportPath;
    std::vector<Obstacle> tiles, aboves, belows;
    Ref<Image> tileImage, aboveImage, belowImage;

    /// Whether this very object is one of the `tiles` to use.
    bool isRange(const Obstacle& tile) const;

private:
    /// A null layer is none.
    struct Combination {
        const Obstacle* tile;
        const Obstacle* below;
        const Obstacle* above;
    };

    void OnFrame() override;
    std::vector<Combination> ListCombinations() const;
    Routine CaptureAll();
    void Capture(const Combination& combination) const;
};
