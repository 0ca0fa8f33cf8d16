/*
 * Reads uncompressed pictures with four bytes to a pixel: the constructor checks the header, and
 * `ReadRows` then hands out the rows in file order. `CheckWhole` compares sizes only, so it can
 * vet a page without loading its pixels.
 */
#include "platform/draw/PageFile.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <tuple>

namespace {

using Header = std::array<uint8_t, 18>;

constexpr size_t KIND_AT = 2, WIDTH_AT = 12, HEIGHT_AT = 14, DEPTH_AT = 16, LAYOUT_AT = 17;
constexpr uint8_t UNCOMPRESSED_COLOR = 2;
constexpr uint8_t TOP_FIRST_WITH_ALPHA = 0x28;

// The low byte comes first: bytes 0 and 4 give 1024. The result lies between 0 and 65535.
int LittleEndian(const Header& header, size_t at) { return header[at] + header[at + 1] * 256; }

} // namespace

PageFile::PageFile(const std::filesystem::path& file) : opened(Files::OpenFile::Open(file)) {
    Header header{};
    // Testing `opened` first keeps a missing file from being read; a short header also counts as
    // not whole.
    const bool whole =
        opened && opened->ReadSome({reinterpret_cast<char*>(header.data()), header.size()}) == header.size();
    size = {LittleEndian(header, WIDTH_AT), LittleEndian(header, HEIGHT_AT)};
    if (!whole || header[KIND_AT] != UNCOMPRESSED_COLOR || header[DEPTH_AT] != CHANNELS * 8 ||
        header[LAYOUT_AT] != TOP_FIRST_WITH_ALPHA) {
        throw std::runtime_error("it is missing or no picture");
    }
}

Vec2i PageFile::CheckWhole(const std::filesystem::path& file) {
    const PageFile page(file);
    const Vec2i size = page.Size();
    // The cast widens the whole product, which could overflow an int at the largest sizes a header
    // can state.
    const auto rowBytes = static_cast<std::uintmax_t>(size.x) * size.y * CHANNELS;
    if (page.opened->Size() < std::tuple_size_v<Header> + rowBytes) throw std::runtime_error("it is cut short");
    return size;
}

std::span<const char> PageFile::ReadRows(int count) {
    // The buffer is reused, which is why a span from an earlier call does not outlast this one.
    rows.resize(static_cast<size_t>(count) * size.x * CHANNELS);
    if (opened->ReadSome(rows) < rows.size()) throw std::runtime_error("it is cut short");
    return rows;
}
