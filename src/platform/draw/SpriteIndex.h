#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The index of the baked sprites: the atlas pages, and where on them each sprite lies. Lengths are texels.
namespace SpriteIndex {

/// The resource, and its file as faults name it.
inline constexpr std::string_view PATH = "sprites";
inline constexpr std::string_view FILE_NAME = "sprites.json";

struct Page {
    std::string file;
    float width = 1, height = 1;
};

struct Entry {
    std::string name;
    int page = 0;
    float x = 0, y = 0, w = 0, h = 0;
    float width = 0, height = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
    /// Left, top, right, bottom.
    std::vector<float> border{0, 0, 0, 0};
};

struct File {
    std::vector<Page> pages;
    std::vector<Entry> sprites;
};

/// Throws `Json::Error`, naming the file, for an index that does not read, and naming the sprite too for one that
/// has no name, names no page or whose border is not four numbers.
File Read();

} // namespace SpriteIndex
