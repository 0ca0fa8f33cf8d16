/*
 * Reads the sprite index and checks it before anyone uses it. The first faulty entry throws, so a
 * caller gets either a whole index or none, and may use page numbers and borders without checking
 * them again.
 */
#include "platform/draw/SpriteIndex.h"

#include "platform/json/JsonMapper.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>

namespace SpriteIndex {

BOOST_DESCRIBE_STRUCT(Page, (), (file, width, height))
BOOST_DESCRIBE_STRUCT(Entry, (), (name, page, x, y, w, h, width, height, pivotX, pivotY, border))
BOOST_DESCRIBE_STRUCT(File, (), (pages, sprites))

namespace {

void CheckEntry(const Entry& entry, size_t number, size_t pageCount) {
    // Without a name, the entry's position in the list is all that can identify it.
    if (entry.name.empty()) throw Json::Error(fmt::format("{}: sprites[{}]: expected a name", FILE_NAME, number));
    const auto fail = [&entry](std::string_view fault) {
        throw Json::Error(fmt::format("{}: sprites: {}: {}", FILE_NAME, entry.name, fault));
    };
    // With two pages, 0 and 1 pass; with none, every sprite fails.
    if (entry.page < 0 || static_cast<size_t>(entry.page) >= pageCount) {
        fail(fmt::format("page {} is none of the {} pages", entry.page, pageCount));
    }
    // Users of the index read `border[0]` to `border[3]` directly.
    if (entry.border.size() != 4) fail("border: expected four numbers: left, top, right and bottom");
}

} // namespace

File Read() {
    File index = Json::Read<File>(Resources::LoadText(PATH), FILE_NAME);
    for (size_t i = 0; i < index.sprites.size(); ++i) CheckEntry(index.sprites[i], i, index.pages.size());
    return index;
}

} // namespace SpriteIndex
