// Outside pictures, unpacked as an icon is: by the installed codec, to fit the icon's place. A file that makes the
// decoder take more than 256 MB or 3 s is a finding (scripts/fuzz sets the limits).

#include "platform/desktop/Pictures.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace {

const Vec2i ICON_PLACE(150, 150);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool installed = (Pictures::InstallCodec(), true);
    try {
        const Bitmap icon =
            PictureCodec::Installed().decode(std::string_view(reinterpret_cast<const char*>(data), size), ICON_PLACE);
        if (icon.size.x > ICON_PLACE.x || icon.size.y > ICON_PLACE.y) std::abort();
    } catch (const std::runtime_error&) {
        // A refused file is what the decoder should make of most of these.
    }
    return 0;
}
