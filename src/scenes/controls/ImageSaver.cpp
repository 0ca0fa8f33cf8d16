/*
 * Shows a message's picture from a file kept for its address, or downloads it and keeps it for the
 * next time. A preference stored under the address itself decides which way is taken. Reading,
 * unpacking and packing run aside, while showing goes through a callback tied to the owner's life.
 * A kept file that yields no picture falls back to the download.
 */
#include "scenes/controls/ImageSaver.h"

#include "meta/inbox/Messenger.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/draw/Texture.h"
#include "platform/services/Services.h"
#include "platform/services/WebAddress.h"
#include "platform/services/WebPictures.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int CACHED = 1;
const Vec2 LOWER_LEFT{0, 0};

using Show = std::function<void(const Sprite&)>;

bool IsSafeInFileName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

/// Written aside, since a picture that is drawn large takes a while to pack.
void Cache(const Sprite& picture, const std::string& address) {
    // Shared by both closures and set last: it stays false when packing or writing throws, so the
    // preference never vouches for a file that was not finished.
    const auto written = std::make_shared<bool>(false);
    const auto write = [written, picture, file = ImageSaver::GetPath(address)] {
        Files::Write(file, picture.EncodePng());
        *written = true;
    };
    App::GetServices().RunAside(write, [written, address] {
        if (*written) Prefs::SetInt(address, CACHED);
    });
}

void Download(const std::string& address, Vec2i within, Owner owner, const Show& show) {
    WebPictures::Fetch(address, within, WhileAlive(owner, [address, show](const Sprite& picture) {
                           // Shown first, so that the picture does not wait for packing and
                           // writing. An empty result reaches `show` too, but is not cached.
                           show(picture);
                           if (picture) Cache(picture, address);
                       }));
}

/// The cached file is read and unpacked aside; one that gives no picture is downloaded again.
void LoadCached(const std::string& address, Vec2i within, Owner owner, const Show& show) {
    const auto pixels = std::make_shared<std::optional<Bitmap>>();
    const auto read = [pixels, within, file = ImageSaver::GetPath(address)] {
        try {
            if (const auto bytes = Files::Read(file)) *pixels = PictureCodec::Installed().decode(*bytes, within);
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), fault.what()));
        }
    };
    App::GetServices().RunAside(read, WhileAlive(owner, [pixels, address, within, owner, show] {
                                    // Nothing was unpacked, so the picture is fetched again, and a
                                    // successful download writes to the same path.
                                    if (!*pixels) return Download(address, within, owner, show);
                                    show(Sprite::FromPixels(std::move(**pixels), LOWER_LEFT));
                                }));
}

} // namespace

void ImageSaver::LoadImage(const Messenger& messenger, Ref<Component> mon, Ref<Image> displayImage) {
    const std::string& address = messenger.imageUrl;
    if (!WebAddress::IsValid(address)) return;
    const Vec2i within(displayImage->object->Size());
    // The image is checked apart from `mon`, because either can go without the other. An empty
    // picture leaves the present sprite in place.
    const Show show = [displayImage](const Sprite& picture) {
        if (picture && displayImage) displayImage->sprite = picture;
    };
    if (Prefs::GetInt(address) == CACHED) {
        LoadCached(address, within, mon, show);
    } else {
        Download(address, within, mon, show);
    }
}

std::filesystem::path ImageSaver::GetPath(std::string fileName) {
    // Separators are replaced as well, so the name cannot lead into another folder: "a/b?c.png"
    // becomes "a_b_c.png".
    std::ranges::replace_if(fileName, std::not_fn(IsSafeInFileName), '_');
    return App::DataFolder() / fileName;
}

void ImageSaver::DeleteImage(const Messenger& messenger) {
    // Any other text could be the name of a save file.
    if (!WebAddress::IsValid(messenger.imageUrl)) return;
    // The preference stays set, so a later LoadImage looks for the file first and downloads only
    // after that gives nothing.
    try {
        Files::Remove(GetPath(messenger.imageUrl));
    } catch (const Files::Refused& fault) {
        // A picture left where it was costs room on the disk and nothing else.
        Log::Notice(std::string(fault.what()) + "; the picture is left where it is");
    }
}
