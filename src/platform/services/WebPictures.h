#pragma once

#include "platform/core/Math.h"

#include <functional>
#include <string>

class Sprite;

/// Pictures from web addresses. Each address is fetched once a game; its picture is unpacked and shrunk to the size it
/// is drawn at away from the frames, and every later ask for it gets the same sprite.
namespace WebPictures {

/// `done` runs on the main thread with the picture: at once when it is already here, otherwise in a later frame. It
/// gets an empty sprite when the address gives no picture that can be shown, which a notice naming it has told. The
/// picture fits the `within` of the first ask for its address, or keeps its own size when that is zero.
void Fetch(const std::string& address, Vec2i within, std::function<void(const Sprite&)> done);

} // namespace WebPictures
