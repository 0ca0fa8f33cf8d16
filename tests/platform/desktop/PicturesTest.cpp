#include "platform/desktop/Pictures.h"
#include "support/PictureFiles.h"

#include <gmock/gmock.h>

namespace {

using namespace PictureFiles;
using testing::HasSubstr;

TEST(Pictures, ALyingOrDamagedFileIsRefusedWithItsFault) {
    const std::string png = Png({64, 48});
    const std::string jpeg = Jpeg({64, 48});
    const std::vector<std::pair<std::string, std::string>> cases{
        {DrawingInAJpeg(), "missing SOS"},
        {FilledJpeg({5000, 8}), "5000x8"},
        {Resized(png, {20000, 20000}), "IHDR"},
        {Resized(png, {0, 0}), "Invalid"},
        {png.substr(0, png.size() / 2), "cut short"},
        {jpeg.substr(0, jpeg.size() - 10), "cut short"},
        {std::string("\xff\xd8\xff\xc0", 4), ""},
        {std::string("\xff\xd8", 2) + JpegFrame({64, 0}) + jpeg.substr(2), "Empty"},
        {"<svg width=\"10\" height=\"10\"/>", "no PNG or JPEG"},
        {std::string(), "no PNG or JPEG"},
    };
    for (const auto& [bytes, fault] : cases) {
        try {
            const Bitmap bitmap = Pictures::Decode(bytes);
            ADD_FAILURE() << "decoded at " << bitmap.size.x << "x" << bitmap.size.y << ": " << fault;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(fault));
        }
    }
}

TEST(Pictures, ComeOutAtTheSizeOfTheirHeaderOrShrunkToFit) {
    // Pixels beyond what the header says are left unread.
    EXPECT_EQ(Pictures::Decode(Resized(Png({512, 512}), {1, 1})).size, Vec2i(1, 1));
    EXPECT_EQ(Pictures::Decode(FilledJpeg({40, 8})).size, Vec2i(40, 8));
    for (const std::string& bytes : {Png({600, 300}), Jpeg({600, 300})}) {
        EXPECT_EQ(Pictures::Decode(bytes).size, Vec2i(600, 300));
        EXPECT_EQ(Pictures::Decode(bytes, {150, 150}).size, Vec2i(150, 75));
        EXPECT_EQ(Pictures::Decode(bytes, {1000, 1000}).size, Vec2i(600, 300));
    }
    const Bitmap grey = Pictures::Decode(Jpeg({64, 64}), {5, 5});
    EXPECT_EQ(grey.size, Vec2i(5));
    EXPECT_NEAR(grey.bytes[0], 200, 2);
    EXPECT_EQ(grey.bytes[3], 255);
}

} // namespace
