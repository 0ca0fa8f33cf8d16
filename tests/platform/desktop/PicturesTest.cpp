/*
 * Feeds Pictures::Decode files that are whole, damaged or made to be costly, and checks the size
 * and pixels it gives or the fault it throws. The files are built in memory by the PictureFiles
 * helpers and then altered byte by byte where a case needs it. Cost bounds the processor time and
 * memory of a decode, so a file that is refused or read correctly but too slowly still fails. The
 * last test runs the decode on a Worker that is shutting down.
 */
#include "platform/desktop/Pictures.h"
#include "platform/core/Mailbox.h"
#include "platform/services/local/Worker.h"
#include "support/PictureFiles.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <thread>

using namespace std::chrono_literals;

namespace {

using namespace PictureFiles;
using testing::HasSubstr;

/// What a decode costs: this thread's processor time, and how much higher the process's peak of memory went.
class Cost {
public:
    [[nodiscard]] double Seconds() const { return ThreadSeconds() - start; }
    // The peak belongs to the whole process and never falls, so this stays at 0 until a decode
    // goes above the highest use reached before it. Linux gives ru_maxrss in kilobytes, hence the
    // division by 1024.
    [[nodiscard]] long PeakGrowthMb() const { return (PeakKb() - peak) / 1024; }

private:
    static double ThreadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }
    static long PeakKb() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }

    // Both readings are taken when the object is made, so a Cost has to be created right before
    // the decode that it measures.
    double start = ThreadSeconds();
    long peak = PeakKb();
};

/// The PNG file with the check sum of its pixels, which ends its one IDAT chunk, made wrong.
std::string WithPixelsMisSummed(std::string png) {
    // The file ends in an IEND chunk of 12 bytes, with no data, and the 4 bytes before it are the
    // CRC of the IDAT chunk. For a file of 100 bytes, `crc` is 84 and the pixels' own check sum
    // ends at byte 83.
    const size_t type = png.find("IDAT"), crc = png.size() - 12 - 4;
    png[crc - 1] = char(png[crc - 1] ^ 1);
    // A chunk's CRC covers its type and its data but not its length. It is made right again so
    // that the chunk passes and only the check sum inside the compressed data is wrong.
    return png.replace(crc, 4, BigEndian(Crc(png.substr(type, crc - type))));
}

TEST(Pictures, ALyingOrDamagedFileIsRefusedWithItsFault) {
    const std::string png = Png({64, 48});
    const std::string jpeg = Jpeg({64, 48});
    // Each file goes with a part of the message it must be refused with, so that a case cannot
    // pass by failing for some other reason.
    const std::vector<std::pair<std::string, std::string>> cases{
        {DrawingInAJpeg(), "missing SOS"},
        {FilledJpeg({5000, 8}), "5000x8"},
        {Resized(png, {20000, 20000}), "IHDR"},
        {Resized(png, {0, 0}), "Invalid"},
        {png.substr(0, png.size() / 2), "cut short"},
        {WithPixelsMisSummed(PngWith({8, 8}, "")), "IDAT"},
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
        // The proportions are kept: the width needs a quarter and the height a half, and the
        // smaller factor gives 150x75. A box larger than the picture, as in the next line, does
        // not enlarge it.
        EXPECT_EQ(Pictures::Decode(bytes, {150, 150}).size, Vec2i(150, 75));
        EXPECT_EQ(Pictures::Decode(bytes, {1000, 1000}).size, Vec2i(600, 300));
    }
    // 64 to 5 is no whole ratio, so the exact size asked for has to come from more than dropping
    // pixels evenly. The grey may be off by 2 because JPEG is lossy, while alpha must be exactly
    // 255, as JPEG has none.
    const Bitmap grey = Pictures::Decode(Jpeg({64, 64}), {5, 5});
    EXPECT_EQ(grey.size, Vec2i(5));
    EXPECT_NEAR(grey.bytes[0], 200, 2);
    EXPECT_EQ(grey.bytes[3], 255);
}

TEST(Pictures, APngIsReadNoFurtherThanItsPixelsWhateverItHoldsBesideThem) {
    constexpr int TEXTS = 64;
    constexpr int64_t GIGABYTE_OF_COPIES = 4'000'000;
    std::string texts;
    for (int text = 0; text < TEXTS; ++text) texts += InflatingText();
    // The first file carries its bulk in text chunks, the second in what the last argument adds.
    for (const std::string& bytes : {PngWith({64, 64}, texts), PngWith({64, 64}, "", GIGABYTE_OF_COPIES)}) {
        const Cost cost;
        const Bitmap bitmap = Pictures::Decode(bytes);
        EXPECT_LT(cost.Seconds(), 0.25);
        EXPECT_LT(cost.PeakGrowthMb(), 64);
        ASSERT_EQ(bitmap.size, Vec2i(64));
        // The first byte of the bottom row, which shows that stopping early loses none of the 64
        // rows.
        EXPECT_EQ(bitmap.bytes[63 * bitmap.Pitch()], 63);
    }
}

TEST(Pictures, AJpegWhoseScansGoOverItTooOftenIsRefusedEarly) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {JpegOfOneScanOverAndOver({1024, 1024}, 1, 400), "its scans go over each coefficient more than 16 times"},
        {JpegOfOneScanOverAndOver({256, 256}, 0, 2000), "it has more than 100 scans"},
    };
    for (const auto& [bytes, fault] : cases) {
        const Cost cost;
        try {
            Pictures::Decode(bytes);
            ADD_FAILURE() << "decoded: " << fault;
        } catch (const std::runtime_error& error) {
            // The whole message is compared, so each file must be stopped by its own bound and not
            // by the other one.
            EXPECT_EQ(error.what(), fault);
        }
        EXPECT_LT(cost.Seconds(), 0.25) << fault;
    }
    // The largest progressive file of an encoder's own making is far from either bound.
    EXPECT_EQ(Pictures::Decode(Jpeg({4096, 4096}, true), {150, 150}).size, Vec2i(150));
}

TEST(Pictures, ADecodeOnAClosingWorkerGivesUpAtOnce) {
    for (const std::string& bytes : {Png({2048, 2048}), Jpeg({2048, 2048}, true)}) {
        std::string fault;
        const auto begun = std::chrono::steady_clock::now();
        {
            // The worker lives in an inner block so that it is gone before `fault`, which its job
            // writes by reference, is read below.
            Worker worker(std::make_shared<Mailbox>());
            // Holds the worker until its destructor has begun to close it, so the decode queued
            // next cannot start before that.
            worker.Run([] {
                while (!Worker::Closing()) std::this_thread::sleep_for(1ms);
            });
            worker.Run([&bytes, &fault] {
                try {
                    Pictures::Decode(bytes);
                } catch (const std::runtime_error& error) {
                    fault = error.what();
                }
            });
        }
        EXPECT_LT(std::chrono::steady_clock::now() - begun, 1s);
        // This would still be empty if the decode had run to its end or had not been started.
        EXPECT_EQ(fault, "the game is closing");
    }
}

} // namespace
