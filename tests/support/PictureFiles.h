#pragma once

#include "platform/desktop/Pictures.h"

#include <cstdio>
// After <cstdio>, which it needs.
#include <jpeglib.h>

#include <cstdlib>
#include <string>
#include <vector>

/// Small picture files, good and lying, made where they are used.
namespace PictureFiles {

/// A JPEG file of one grey, made by the library that reads them.
inline std::string Jpeg(Vec2i size) {
    jpeg_compress_struct packer{};
    jpeg_error_mgr errors{};
    packer.err = jpeg_std_error(&errors);
    jpeg_create_compress(&packer);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&packer, &out, &outSize);
    packer.image_width = size.x;
    packer.image_height = size.y;
    packer.input_components = 3;
    packer.in_color_space = JCS_RGB;
    jpeg_set_defaults(&packer);
    jpeg_start_compress(&packer, TRUE);
    std::vector<JSAMPLE> row(size_t(size.x) * 3, 200);
    for (JSAMPROW line = row.data(); packer.next_scanline < packer.image_height;)
        jpeg_write_scanlines(&packer, &line, 1);
    jpeg_finish_compress(&packer);
    std::string bytes(reinterpret_cast<const char*>(out), outSize);
    jpeg_destroy_compress(&packer);
    std::free(out);
    return bytes;
}

inline std::string Png(Vec2i size) {
    Bitmap bitmap(size);
    for (size_t at = 0; at < bitmap.bytes.size(); ++at) bitmap.bytes[at] = uint8_t(at * 7919 % 251);
    return Pictures::EncodePng(bitmap);
}

inline uint32_t Crc(std::string_view bytes) {
    uint32_t crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

inline std::string BigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

/// The PNG file with another size in its header, whose check sum fits it.
inline std::string Resized(std::string png, Vec2i size) {
    constexpr size_t TYPE_AT = 12, SIZE_AT = 16, HEADER_LENGTH = 13;
    png.replace(SIZE_AT, 8, BigEndian(size.x) + BigEndian(size.y));
    png.replace(TYPE_AT + 4 + HEADER_LENGTH, 4, BigEndian(Crc(png.substr(TYPE_AT, 4 + HEADER_LENGTH))));
    return png;
}

/// The frame header of a baseline JPEG file of three parts.
inline std::string JpegFrame(Vec2i size) {
    return std::string("\xff\xc0\x00\x11\x08", 5) + BigEndian(size.y).substr(2) + BigEndian(size.x).substr(2) +
           std::string("\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01", 10);
}

/// A JPEG file whose first segment comes after a fill byte, and so is read as another segment by whoever takes the
/// fill byte for a marker. That one is placed where such a reader lands, and says 16x16.
inline std::string FilledJpeg(Vec2i realSize) {
    constexpr uint16_t LENGTH = 0xF000;
    // The fill byte and the marker are read as a marker, the marker's own byte and the length's first as a length.
    constexpr size_t MISREAD_AT = 2 + 2 + (0xE1 << 8 | LENGTH >> 8);
    std::string segment = std::string("\xff\xff\xe1", 3) + BigEndian(LENGTH).substr(2);
    segment.resize(1 + 2 + LENGTH, 'x');
    segment.replace(MISREAD_AT - 2, JpegFrame({16, 16}).size(), JpegFrame({16, 16}));
    return Jpeg(realSize).insert(2, segment);
}

/// A file that starts as a JPEG, with a frame header of 16x16 that ends in a drawing of 16385x1.
inline std::string DrawingInAJpeg() {
    std::string bytes = std::string("\xff\xd8", 2) + JpegFrame({16, 16}) +
                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="16385" height="1"><rect width="16385" )"
                        R"(height="1" fill="red"/></svg>)";
    bytes.resize(262, ' ');
    return bytes;
}

} // namespace PictureFiles
