#include "app/StartFiles.h"

#include "platform/draw/Fonts.h"
#include "platform/draw/PageFile.h"
#include "platform/draw/SpriteIndex.h"
#include "platform/draw/Text.h"
#include "platform/json/JsonMapper.h"
#include "platform/services/Services.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <functional>

namespace {

void CheckSettings(Services& services) {
    const AppSettings& settings = services.Settings();
    if (settings.identifier.empty())
        throw Json::Error("app_settings.json: identifier: expected a text that is not empty");
    if (settings.version.empty()) throw Json::Error("app_settings.json: version: expected a text that is not empty");
}

/// A page cut short, or of another size than the index gives it, would leave the pictures on it blank or misplaced.
void CheckPage(const SpriteIndex::Page& page) {
    const std::string index(SpriteIndex::FILE_NAME);
    if (page.file.empty()) throw Json::Error(index + ": pages: expected an object with a file name");
    const auto found = Resources::FindFile(page.file);
    if (!found) throw Json::Error(fmt::format("{}: pages: {} is missing", index, page.file));
    try {
        const Vec2i size = PageFile::CheckWhole(*found);
        if (Vec2(size) != Vec2(page.width, page.height)) {
            throw std::runtime_error(fmt::format("its header says {}x{}, and {} says {}x{}", size.x, size.y, index,
                                                 page.width, page.height));
        }
    } catch (const std::exception& fault) {
        throw Json::Error(fmt::format("{}: {}", page.file, fault.what()));
    }
}

/// The index and the size of each page: the pictures themselves are read as they are first drawn.
void CheckSpriteIndex() {
    const std::string index(SpriteIndex::FILE_NAME);
    if (!Resources::Exists(SpriteIndex::PATH)) throw Json::Error(index + " is missing");
    const SpriteIndex::File read = SpriteIndex::Read();
    const auto expectFilled = [&index](bool filled, std::string_view list) {
        if (!filled) throw Json::Error(fmt::format("{}: {}: expected a list that is not empty", index, list));
    };
    expectFilled(!read.pages.empty(), "pages");
    expectFilled(!read.sprites.empty(), "sprites");
    for (const SpriteIndex::Page& page : read.pages) CheckPage(page);
}

void CheckFonts(Fonts& fonts) {
    for (const Typeface typeface : {Typeface::Black, Typeface::Bold}) fonts.CapitalHeight(typeface);
}

/// Runs one check, and turns what it throws into the fault that ends the start.
void Check(const std::function<void()>& check, bool drawable = true) {
    try {
        check();
    } catch (const std::exception& error) {
        throw StartFault(error.what(), drawable);
    }
}

} // namespace

void CheckStartFiles(Services& services, Fonts* fonts) {
    Check([&services] { CheckSettings(services); });
    Check(CheckSpriteIndex);
    if (fonts) Check([fonts] { CheckFonts(*fonts); }, false);
}
