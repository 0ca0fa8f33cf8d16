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
inline std::string Jpeg(Vec2i size, bool progressive = false) {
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
    if (progressive) jpeg_simple_progression(&packer);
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

/// A chunk of a PNG file, with its check sum.
inline std::string Chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type).append(data);
    return BigEndian(uint32_t(data.size())) + body + BigEndian(Crc(body));
}

/// Writes a zlib stream bit by bit, which can unpack to a thousand times its size or more.
class Deflater {
public:
    Deflater() : bytes("\x78\x01") {}

    /// The bytes as they are.
    void Stored(std::string_view data) {
        constexpr size_t MOST = 0xFFFF;
        for (size_t at = 0; at < data.size(); at += MOST) {
            const auto length = uint16_t(std::min(MOST, data.size() - at));
            Bits(0, 3);
            Align();
            for (const uint16_t half : {length, uint16_t(~length)}) bytes += {char(half & 0xFF), char(half >> 8)};
            bytes.append(data.substr(at, length));
        }
        for (const char byte : data) {
            sum = (sum + uint8_t(byte)) % ADLER_BASE;
            sumOfSums = (sumOfSums + sum) % ADLER_BASE;
        }
    }
    /// The byte, below 144, and then `copies` copies of 258 bytes of it, each 13 bits in a block of fixed codes.
    void Repeated(uint8_t byte, int64_t copies) {
        constexpr uint32_t FIRST_LITERAL = 0b00110000, LONGEST_COPY = 0b11000101, END = 0;
        Bits(0b01 << 1, 3);
        Code(FIRST_LITERAL + byte, 8);
        for (int64_t copy = 0; copy < copies; ++copy) {
            Code(LONGEST_COPY, 8);
            Code(0, 5);
        }
        Code(END, 7);
        const uint64_t count = 1 + 258 * uint64_t(copies);
        sumOfSums = (sumOfSums + count % ADLER_BASE * sum + byte * (count * (count + 1) / 2 % ADLER_BASE)) % ADLER_BASE;
        sum = (sum + count % ADLER_BASE * byte) % ADLER_BASE;
    }
    std::string Finish() {
        Bits(1, 3);
        Align();
        bytes += std::string("\0\0\xff\xff", 4) + BigEndian(uint32_t(sumOfSums << 16 | sum));
        return std::move(bytes);
    }

private:
    /// Numbers go in from their lowest bit up, codes from their highest bit down.
    void Bits(uint32_t value, int count) {
        for (int bit = 0; bit < count; ++bit) Bit((value >> bit) & 1);
    }
    void Code(uint32_t code, int count) {
        for (int bit = count - 1; bit >= 0; --bit) Bit((code >> bit) & 1);
    }
    void Bit(uint32_t bit) {
        if (used == 0) bytes += '\0';
        bytes.back() = char(uint8_t(bytes.back()) | bit << used);
        used = (used + 1) % 8;
    }
    void Align() { used = 0; }

    static constexpr uint32_t ADLER_BASE = 65521;
    std::string bytes;
    int used = 0;
    uint64_t sum = 1;
    uint64_t sumOfSums = 0;
};

/// An RGBA PNG file of `size`, with `chunks` after its header and copies of a byte after its last row in the same
/// stream.
inline std::string PngWith(Vec2i size, std::string_view chunks, int64_t copiesAfterRows = 0) {
    const std::string header = BigEndian(size.x) + BigEndian(size.y) + std::string("\x08\x06\0\0\0", 5);
    std::string rows;
    for (int row = 0; row < size.y; ++row) rows += '\0' + std::string(size_t(size.x) * 4, char(row));
    Deflater pixels;
    pixels.Stored(rows);
    if (copiesAfterRows > 0) pixels.Repeated(0, copiesAfterRows);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + std::string(chunks) +
           Chunk("IDAT", pixels.Finish()) + Chunk("IEND", "");
}

/// Compressed text that unpacks to almost 8 MB, the most that libpng keeps of a chunk.
inline std::string InflatingText() {
    constexpr int64_t COPIES = 30'620;
    Deflater text;
    text.Repeated('a', COPIES);
    return Chunk("zTXt", std::string("Comment\0\0", 9) + text.Finish());
}

/// The segments of a JPEG file after its first marker, each scan with its coded data.
inline std::vector<std::string> Segments(const std::string& jpeg) {
    const auto at = [&jpeg](size_t place) { return uint8_t(jpeg.at(place)); };
    const auto isMarker = [&at](size_t place) {
        return at(place) == 0xFF && at(place + 1) != 0 && (at(place + 1) & 0xF8) != 0xD0;
    };
    std::vector<std::string> segments;
    for (size_t start = 2; start < jpeg.size();) {
        size_t end = at(start + 1) == 0xD9 ? jpeg.size() : start + 2 + (at(start + 2) << 8 | at(start + 3));
        if (at(start + 1) == 0xDA) {
            while (!isMarker(end)) ++end;
        }
        segments.push_back(jpeg.substr(start, end - start));
        start = end;
    }
    return segments;
}

/// A progressive JPEG file of one grey in which its last refinement scan from `first`, the tables before it included,
/// is read `times` times: as the DC when `first` is 0, else as its AC.
inline std::string JpegOfOneScanOverAndOver(Vec2i size, int first, int times) {
    std::vector<std::string> segments = Segments(Jpeg(size, true));
    for (size_t scan = segments.size() - 1; scan-- > 0;) {
        const std::string& sos = segments[scan];
        const size_t parameters = 5 + 2 * size_t(uint8_t(sos[4]));
        if (sos[1] != '\xda' || sos[parameters] != char(first) || (uint8_t(sos[parameters + 2]) >> 4) == 0) continue;
        std::string again = sos;
        if (segments[scan - 1][1] == '\xc4') again.insert(0, segments[scan - 1]);
        for (int time = 1; time < times; ++time) segments[scan] += again;
        break;
    }
    std::string bytes("\xff\xd8");
    for (const std::string& segment : segments) bytes += segment;
    return bytes;
}

} // namespace PictureFiles
