#include "app/StartFiles.h"

#include "platform/draw/Fonts.h"
#include "platform/draw/PageFile.h"
#include "platform/draw/Text.h"
#include "platform/json/JsonMapper.h"
#include "platform/services/Services.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <functional>

namespace {

constexpr std::string_view SPRITE_INDEX = "sprites";

void CheckSettings(Services& services) {
    const AppSettings& settings = services.Settings();
    if (settings.identifier.empty())
        throw Json::Error("app_settings.json: identifier: expected a text that is not empty");
    if (settings.version.empty()) throw Json::Error("app_settings.json: version: expected a text that is not empty");
}

/// A page cut short would leave every picture on it blank.
void CheckPage(const std::string& name, const std::filesystem::path& file) {
    try {
        PageFile::CheckWhole(file);
    } catch (const std::exception& fault) {
        throw Json::Error(fmt::format("{}: {}", name, fault.what()));
    }
}

/// The index and the size of each page: the pictures themselves are read as they are first drawn.
void CheckSpriteIndex() {
    const std::string source = std::string(SPRITE_INDEX) + ".json";
    if (!Resources::Exists(SPRITE_INDEX)) throw Json::Error(source + " is missing");
    const Json::Value index = Json::Parse(Resources::LoadText(SPRITE_INDEX), source);
    for (const char* list : {"pages", "sprites"}) {
        const bool filled = index.is_object() && index.contains(list) && index[list].is_array() && !index[list].empty();
        if (!filled) throw Json::Error(fmt::format("{}: {}: expected a list that is not empty", source, list));
    }
    for (const Json::Value& page : index["pages"]) {
        const bool named = page.is_object() && page.contains("file") && page["file"].is_string();
        if (!named) throw Json::Error(source + ": pages: expected an object with a file name");
        const auto file = page["file"].get<std::string>();
        const auto found = Resources::FindFile(file);
        if (!found) throw Json::Error(fmt::format("{}: pages: {} is missing", source, file));
        CheckPage(file, *found);
    }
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
