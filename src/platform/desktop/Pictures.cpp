#include "platform/desktop/Pictures.h"

#include "platform/desktop/Sdl.h"
#include "platform/storage/Files.h"

#include <SDL_image.h>
#include <csetjmp>
#include <cstdio>
// After <cstdio>, which it needs.
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

// Each format is decoded by its own library, called by name: a file is never taken for another format because of what
// it holds. The size is read from the decoder's own header before any pixels are made, since a tiny file can unpack
// to gigabytes, and a file that ends before its pixels do is refused.

namespace {

constexpr int LONGEST_SIDE = 4096;
constexpr size_t FAULT_ROOM = 200;

void CheckSize(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0) throw std::runtime_error(fmt::format("it has a size of {}x{}", width, height));
    if (std::max(width, height) > LONGEST_SIDE) {
        throw std::runtime_error(
            fmt::format("it is {}x{} pixels, and no side may be over {}", width, height, LONGEST_SIDE));
    }
}

/// Reads a PNG file. libpng reports a fault by jumping back to where it was set up, so nothing of C++ that has to be
/// cleaned up may live between the set-up and the jump: what does lives in this object.
class PngReader {
public:
    explicit PngReader(std::string_view file) : bytes(file) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngReader::OnError, &PngReader::OnWarning);
        if (png) info = png_create_info_struct(png);
        if (!info) throw std::runtime_error("libpng could not start");
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    Bitmap Read() {
        if (setjmp(png_jmpbuf(png))) throw std::runtime_error(fault.data());
        png_set_read_fn(png, this, &PngReader::Supply);
        png_set_user_limits(png, LONGEST_SIDE, LONGEST_SIDE);
        png_read_info(png, info);
        CheckSize(png_get_image_width(png, info), png_get_image_height(png, info));
        AskForRgba();
        pixels = Bitmap(
            {static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info))});
        if (png_get_rowbytes(png, info) != static_cast<size_t>(pixels.Pitch())) throw std::runtime_error("odd rows");
        for (int row = 0; row < pixels.size.y; ++row) rows.push_back(pixels.bytes.data() + row * pixels.Pitch());
        png_read_image(png, rows.data());
        // What follows the pixels is of no use here, and unpacking it could take long.
        return std::move(pixels);
    }

private:
    void AskForRgba() {
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
    }

    static void Supply(png_structp png, png_bytep into, size_t count) {
        auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
        if (count > reader.bytes.size() - reader.at) png_error(png, "the file is cut short");
        std::memcpy(into, reader.bytes.data() + reader.at, count);
        reader.at += count;
    }
    static void OnError(png_structp png, png_const_charp message) {
        auto& reader = *static_cast<PngReader*>(png_get_error_ptr(png));
        std::snprintf(reader.fault.data(), reader.fault.size(), "%s", message);
        png_longjmp(png, 1);
    }
    static void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

    std::string_view bytes;
    size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::array<char, FAULT_ROOM> fault{};
    Bitmap pixels;
    std::vector<png_bytep> rows;
};

/// Reads a JPEG file, at a fraction of its size when `within` is that much smaller. As with `PngReader`, a fault
/// jumps back into `Read`.
class JpegReader {
public:
    explicit JpegReader(std::string_view file) : bytes(file) {
        decoder.err = jpeg_std_error(&fault.manager);
        fault.manager.error_exit = &JpegReader::OnError;
        fault.manager.emit_message = &JpegReader::OnMessage;
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&decoder); }

    Bitmap Read(Vec2i within) {
        if (setjmp(fault.jump)) throw std::runtime_error(fault.message.data());
        jpeg_create_decompress(&decoder);
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&decoder, TRUE);
        CheckSize(decoder.image_width, decoder.image_height);
        decoder.out_color_space = JCS_EXT_RGBA;
        decoder.scale_denom = ShrinkingFor(within);
        jpeg_start_decompress(&decoder);
        CheckSize(decoder.output_width, decoder.output_height);
        pixels = Bitmap({static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height)});
        while (decoder.output_scanline < decoder.output_height) {
            JSAMPROW row = pixels.bytes.data() + static_cast<size_t>(decoder.output_scanline) * pixels.Pitch();
            if (jpeg_read_scanlines(&decoder, &row, 1) != 1) throw std::runtime_error("the file is cut short");
        }
        if (fault.cut) throw std::runtime_error("the file is cut short");
        return std::move(pixels);
    }

private:
    /// The most that the decoder may divide each side by and still leave it at least as large as asked.
    unsigned ShrinkingFor(Vec2i within) const {
        constexpr unsigned MOST = 8;
        unsigned denominator = 1;
        while (denominator < MOST && within.x > 0 && within.y > 0 &&
               decoder.image_width / (denominator * 2) >= static_cast<unsigned>(within.x) &&
               decoder.image_height / (denominator * 2) >= static_cast<unsigned>(within.y)) {
            denominator *= 2;
        }
        return denominator;
    }

    struct Fault {
        jpeg_error_mgr manager{};
        std::jmp_buf jump{};
        std::array<char, JMSG_LENGTH_MAX> message{};
        bool cut = false;
    };

    static void OnError(j_common_ptr decoder) {
        auto& fault = *reinterpret_cast<Fault*>(decoder->err);
        decoder->err->format_message(decoder, fault.message.data());
        std::longjmp(fault.jump, 1);
    }
    static void OnMessage(j_common_ptr decoder, int level) {
        constexpr int WARNING = -1;
        auto& fault = *reinterpret_cast<Fault*>(decoder->err);
        if (level == WARNING && decoder->err->msg_code == JWRN_JPEG_EOF) fault.cut = true;
    }

    std::string_view bytes;
    // First, so that the decoder finds it as its error manager.
    Fault fault;
    jpeg_decompress_struct decoder{};
    Bitmap pixels;
};

/// Each pixel is the mean of those it covers, weighted by how opaque they are, so that no fringe of the colour of
/// clear pixels shows.
Bitmap Shrunk(Bitmap source, Vec2i within) {
    if (within.x <= 0 || within.y <= 0 || (source.size.x <= within.x && source.size.y <= within.y)) return source;
    const double scale = std::min(double(within.x) / source.size.x, double(within.y) / source.size.y);
    Bitmap shrunk({std::max(1, int(source.size.x * scale)), std::max(1, int(source.size.y * scale))});
    const auto from = [](int to, int sourceSide, int side) { return int(int64_t(to) * sourceSide / side); };
    uint8_t* out = shrunk.bytes.data();
    for (int y = 0; y < shrunk.size.y; ++y) {
        const int top = from(y, source.size.y, shrunk.size.y);
        const int bottom = std::max(top + 1, from(y + 1, source.size.y, shrunk.size.y));
        for (int x = 0; x < shrunk.size.x; ++x, out += Bitmap::CHANNELS) {
            const int left = from(x, source.size.x, shrunk.size.x);
            const int right = std::max(left + 1, from(x + 1, source.size.x, shrunk.size.x));
            std::array<uint64_t, Bitmap::CHANNELS> sum{};
            for (int row = top; row < bottom; ++row) {
                const uint8_t* pixel = source.bytes.data() + size_t(row) * source.Pitch() + size_t(left) * 4;
                for (int column = left; column < right; ++column, pixel += Bitmap::CHANNELS) {
                    for (int channel = 0; channel < 3; ++channel) sum[channel] += uint64_t(pixel[channel]) * pixel[3];
                    sum[3] += pixel[3];
                }
            }
            for (int channel = 0; channel < 3; ++channel) out[channel] = sum[3] ? uint8_t(sum[channel] / sum[3]) : 0;
            out[3] = uint8_t(sum[3] / (uint64_t(bottom - top) * (right - left)));
        }
    }
    return shrunk;
}

/// SDL_image starts its encoders on first use, which is not safe from two threads at once.
void StartEncoders() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG); }

} // namespace

void Pictures::InstallCodec() { PictureCodec::Installed() = {Decode, EncodePng}; }

Bitmap Pictures::Decode(std::string_view bytes, Vec2i within) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return Shrunk(PngReader(bytes).Read(), within);
    if (bytes.starts_with("\xff\xd8\xff")) return Shrunk(JpegReader(bytes).Read(within), within);
    throw std::runtime_error("it is no PNG or JPEG file");
}

std::optional<Bitmap> Pictures::Load(const std::filesystem::path& file) try {
    return Decode(Files::Read(file).value_or(""));
} catch (const std::exception&) {
    return std::nullopt;
}

std::string Pictures::EncodePng(const Bitmap& bitmap) {
    constexpr size_t ROOM_FOR_HEADERS = 4096;
    StartEncoders();
    const auto surface = Sdl::SurfaceOver(bitmap);
    // Noise does not compress, and each row gains a byte.
    std::string png(bitmap.bytes.size() * 3 / 2 + ROOM_FOR_HEADERS, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    Sdl::Check(stream && IMG_SavePNG_RW(surface.get(), stream.get(), 0) == 0, "encode a picture");
    png.resize(SDL_RWtell(stream.get()));
    return png;
}
