#pragma once

#include "platform/core/Event.h"
#include "platform/objects/Template.h"

#include <string>
#include <string_view>

/// The one current scene and the way to the next.
namespace SceneLoader {

/// Asks for a scene. At the start of the next frame the current one is destroyed and the new one built.
/// Throws when no scene has this name.
void Load(std::string_view name);
/// A load has been asked for and has not happened yet.
bool IsLoading();
bool Exists(std::string_view name);
const std::string& ActiveName();

/// Raised with the scene's name once its objects have been created.
inline Event<const std::string&> onLoaded;

/// Called by the engine.
void CarryOutLoad();

} // namespace SceneLoader

/// Registers a scene under its name, as `RegisteredTemplate` does for a template.
struct RegisteredScene {
    RegisteredScene(std::string_view name, Builder builder);
};
