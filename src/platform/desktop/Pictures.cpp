#include "platform/desktop/Pictures.h"

#include "platform/desktop/Sdl.h"
#include "platform/storage/Files.h"

#include <SDL_image.h>

#include <cstring>

namespace {

constexpr uint32_t LONGEST_SIDE = 4096;

/// Bytes past the end are left out.
uint32_t BigEndian(std::string_view bytes, size_t first, size_t count) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(first, bytes.size()), count)) {
        value = value << 8U | static_cast<uint8_t>(byte);
    }
    return value;
}

bool IsReasonable(uint32_t width, uint32_t height) {
    return std::min(width, height) > 0 && std::max(width, height) <= LONGEST_SIDE;
}

// The size is read from the header, since a tiny file can unpack to gigabytes.

bool IsReasonablePng(std::string_view bytes) {
    constexpr size_t WIDTH_AT = 16;
    constexpr size_t HEIGHT_AT = 20;
    return bytes.starts_with("\x89PNG") && IsReasonable(BigEndian(bytes, WIDTH_AT, 4), BigEndian(bytes, HEIGHT_AT, 4));
}

bool IsReasonableJpeg(std::string_view bytes) {
    constexpr uint32_t BASELINE_FRAME = 0xffc0;
    constexpr uint32_t PROGRESSIVE_FRAME = 0xffc2;
    constexpr size_t HEIGHT_AT = 5;
    constexpr size_t WIDTH_AT = 7;
    if (!bytes.starts_with("\xff\xd8")) return false;
    for (size_t at = 2; at < bytes.size() && bytes[at] == '\xff'; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = BigEndian(bytes, at, 2);
        if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME) {
            return IsReasonable(BigEndian(bytes, at + WIDTH_AT, 2), BigEndian(bytes, at + HEIGHT_AT, 2));
        }
    }
    return false;
}

/// SDL_image starts its decoders on first use, which is not safe from two threads at once.
void StartDecoders() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

} // namespace

void Pictures::InstallCodec() { PictureCodec::Installed() = {Decode, EncodePng}; }

std::optional<Bitmap> Pictures::Decode(std::string_view bytes) {
    if (!IsReasonablePng(bytes) && !IsReasonableJpeg(bytes)) return std::nullopt;
    StartDecoders();
    Sdl::Owned<SDL_Surface> surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap({surface->w, surface->h});
    std::memcpy(bitmap.bytes.data(), surface->pixels, bitmap.bytes.size());
    return bitmap;
}

std::optional<Bitmap> Pictures::Load(const std::filesystem::path& file) {
    return Decode(Files::Read(file).value_or(""));
}

std::string Pictures::EncodePng(const Bitmap& bitmap) {
    constexpr size_t ROOM_FOR_HEADERS = 4096;
    StartDecoders();
    const auto surface = Sdl::SurfaceOver(bitmap);
    // Noise does not compress, and each row gains a byte.
    std::string png(bitmap.bytes.size() * 3 / 2 + ROOM_FOR_HEADERS, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    Sdl::Check(stream && IMG_SavePNG_RW(surface.get(), stream.get(), 0) == 0, "encode a picture");
    png.resize(SDL_RWtell(stream.get()));
    return png;
}
