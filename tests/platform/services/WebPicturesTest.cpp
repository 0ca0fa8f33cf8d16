/*
 * Serves a costly JPEG from a loopback server and checks that the fetch ends with an empty sprite
 * and a notice giving the address and the reason.
 */
#include "platform/services/WebPictures.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/Web.h"
#include "platform/draw/Sprite.h"
#include "support/LoopbackServer.h"
#include "support/PictureFiles.h"
#include "support/ServicesEngine.h"

#include <gmock/gmock.h>

namespace {

using namespace PictureFiles;

/// What a fetch of `body` shows, with the notices written meanwhile.
std::pair<Sprite, std::string> Fetched(const std::string& body) {
    constexpr int MOST_FRAMES = 600;
    Pictures::InstallCodec();
    const LoopbackServer server(LoopbackServer::Answering(body));
    ServicesEngine engine({.http = MakeCurlHttp()});
    // The optional tells "no answer yet" from "answered with an empty sprite", which is what a
    // dropped picture gives.
    std::optional<Sprite> shown;
    testing::internal::CaptureStderr();
    WebPictures::Fetch(server.Address() + "/icon", {150, 150}, [&shown](const Sprite& picture) { shown = picture; });
    // The answer takes an unknown number of frames, so the loop ends with it; the upper limit
    // turns an answer that never comes into a failure.
    for (int frame = 0; frame < MOST_FRAMES && !shown; ++frame) engine.Run();
    std::string notices = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(shown);
    return {shown.value_or(Sprite()), std::move(notices)};
}

TEST(WebPictures, APictureThatAsksForTooMuchWorkIsDroppedWithANoticeThatNamesIt) {
    const auto [picture, notices] = Fetched(JpegOfOneScanOverAndOver({1024, 1024}, 1, 400));
    EXPECT_FALSE(picture);
    EXPECT_THAT(notices,
                testing::MatchesRegex(".*The picture at http://[^ ]+/icon is not shown: its scans go over each "
                                      "coefficient more than 16 times.*"));
}

} // namespace
