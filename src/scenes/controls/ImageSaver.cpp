#include "scenes/controls/ImageSaver.h"

#include "meta/inbox/Messenger.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/services/WebAddress.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace {

constexpr int CACHED = 1;
const Vec2 LOWER_LEFT{0, 0};

bool IsSafeInFileName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

void Cache(const Sprite& picture, const std::string& address) {
    try {
        ImageSaver::SaveTextureToFile(picture, address);
        Prefs::SetInt(address, CACHED);
    } catch (const std::exception& fault) {
        Log::Notice(fault.what());
    }
}

void Download(const std::string& address, Owner owner, Ref<Image> displayImage) {
    const auto onReply = [address, displayImage](const HttpReply& reply) {
        const Sprite picture = reply.Succeeded() ? Sprite::Decode(reply.body, LOWER_LEFT) : Sprite();
        if (!picture) return;
        if (displayImage) displayImage->sprite = picture;
        Cache(picture, address);
    };
    App::GetServices().http->Get(address, WhileAlive(owner, onReply));
}

} // namespace

void ImageSaver::LoadImage(const Messenger& messenger, Ref<Component> mon, Ref<Image> displayImage) {
    const std::string& address = messenger.imageUrl;
    if (!WebAddress::IsValid(address)) return;
    if (const Sprite cached = Prefs::GetInt(address) == CACHED ? LoadImageToFile(address) : Sprite()) {
        displayImage->sprite = cached;
    } else {
        Download(address, mon, displayImage);
    }
}

Sprite ImageSaver::LoadImageToFile(const std::string& fileName) {
    try {
        const std::optional<std::string> bytes = Files::Read(GetPath(fileName));
        return bytes ? Sprite::Decode(*bytes, LOWER_LEFT) : Sprite();
    } catch (const std::exception& fault) {
        Log::Notice(fault.what());
        return {};
    }
}

void ImageSaver::SaveTextureToFile(const Sprite& texture, const std::string& fileName) {
    Files::Write(GetPath(fileName), texture.EncodePng());
}

std::filesystem::path ImageSaver::GetPath(std::string fileName) {
    std::ranges::replace_if(fileName, std::not_fn(IsSafeInFileName), '_');
    return App::DataFolder() / fileName;
}

void ImageSaver::DeleteImage(const Messenger& messenger) {
    // Any other text could be the name of a save file.
    if (!WebAddress::IsValid(messenger.imageUrl)) return;
    std::error_code missingIsFine;
    std::filesystem::remove(GetPath(messenger.imageUrl), missingIsFine);
}
