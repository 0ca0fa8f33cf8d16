/*
 * Saves the screen to a file with the developer overlays hidden during the capture, and shortens
 * sprite names for use in file names.
 */
#include "devtools/capture/Photograph.h"

#include "platform/core/Screen.h"
#include "platform/draw/Sprite.h"
#include "platform/objects/Object.h"

namespace {

void ShowDeveloperOverlays(bool shown) {
    for (const Ref<Object> overlay : Object::FindAllWithTag(DEVELOPER_OVERLAY_TAG)) overlay->pose.alpha = shown ? 1 : 0;
}

} // namespace

void Photograph(const std::filesystem::path& file) {
    ShowDeveloperOverlays(false);
    try {
        Screen::Capture(file);
    } catch (...) {
        // The overlays have to come back after a failure too, before the caller sees the error.
        ShowDeveloperOverlays(true);
        throw;
    }
    ShowDeveloperOverlays(true);
}

std::string ShortNameOf(const Sprite& sprite) {
    // A name of "a/b/leaf" gives "leaf".
    return sprite ? std::filesystem::path(sprite.Name()).filename().string() : "";
}
