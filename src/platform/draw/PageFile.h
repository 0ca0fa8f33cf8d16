#pragma once

#include "platform/core/Math.h"
#include "platform/storage/Files.h"

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

/// Reads an atlas page a few rows at a time. Pages are uncompressed TGA files with their top row first, since a scene
/// needs millions of texels at once, and unpacking them would hold up its first frame.
class PageFile {
public:
    /// Blue, green, red and straight alpha.
    static constexpr int CHANNELS = 4;

    /// Throws when the file is missing or no such picture, and as `Files::OpenFile` does.
    explicit PageFile(const std::filesystem::path& file);

    /// Throws, as the constructor does, and also when the file ends before its last row, without reading the rows.
    /// Gives the size that its header says.
    static Vec2i CheckWhole(const std::filesystem::path& file);

    Vec2i Size() const { return size; }
    /// The next rows, good until the next call. Throws when the file ends before them.
    std::span<const char> ReadRows(int count);

private:
    std::optional<Files::OpenFile> opened;
    Vec2i size{0};
    std::vector<char> rows;
};
