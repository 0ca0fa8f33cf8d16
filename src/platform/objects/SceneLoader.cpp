/*
 * Holds the registered scene builders and at most one requested name; Load overwrites an earlier
 * request, and CarryOutLoad makes the switch.
 */
#include "platform/objects/SceneLoader.h"

#include "platform/core/PerGame.h"
#include "platform/objects/Lifecycle.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <stdexcept>

namespace {

auto& SceneBuilders() {
    // A local static exists as soon as the first registration needs it, whatever the order of
    // static initialisation.
    static std::map<std::string, Builder, std::less<>> scenes;
    return scenes;
}

PerGame<std::optional<std::string>> wanted;

} // namespace

RegisteredScene::RegisteredScene(std::string_view name, Builder builder) {
    SceneBuilders().emplace(name, std::move(builder));
}

namespace SceneLoader {

void Load(std::string_view name) {
    if (!Exists(name)) throw std::runtime_error(fmt::format("there is no scene named \"{}\"", name));
    *wanted = std::string(name);
}

bool IsLoading() { return wanted->has_value(); }
bool Exists(std::string_view name) { return SceneBuilders().contains(name); }
const std::string& ActiveName() { return Lifecycle::Scene().name; }

void CarryOutLoad() {
    // The request is cleared before building, so a Load made during the switch stays for the next
    // one.
    const std::optional<std::string> name = std::exchange(*wanted, std::nullopt);
    if (!name) return;
    Lifecycle::ReplaceScene(*name, SceneBuilders().at(*name));
    onLoaded.Raise(*name);
}

} // namespace SceneLoader
