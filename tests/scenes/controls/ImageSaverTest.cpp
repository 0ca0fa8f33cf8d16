/*
 * Loads pictures through a fake web service and tells from its request count whether a picture
 * came from the web or from disk. Bad replies come first and must leave nothing behind. One good
 * address is then loaded twice in a run, once after a restart, and once more after its picture has
 * been deleted.
 */
#include "scenes/controls/ImageSaver.h"

#include "meta/inbox/Messenger.h"
#include "platform/core/Mailbox.h"
#include "platform/services/Services.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "support/PictureFiles.h"
#include "support/TestGame.h"

namespace {

struct OneReplyHttp : Http {
    bool IsOnline() const override { return true; }
    void Get(std::string /*address*/, std::function<void(const HttpReply&)> done) override {
        ++requests;
        // The answer is posted instead of given inside the call, so it arrives later, as from a
        // real request. It is copied here, so a later change of `reply` leaves it alone.
        App::MainThread()->Post([done = std::move(done), answer = reply] { done(answer); });
    }

    HttpReply reply;
    int requests = 0;
};

} // namespace

TEST(ImageSaver, KeepsAGoodPictureOnDiskAtTheSizeItIsShownAndReadsItBackInTheNextRun) {
    TestGame game;
    game.Settle();
    const auto http = std::make_shared<OneReplyHttp>();
    const auto shown = [&](const std::string& address) {
        App::GetServices().http = http;
        const Ref<Image> image = Object::Create("Picture")->Add<Image>();
        image->object->SetSize(Vec2(40));
        ImageSaver::LoadImage(Messenger{.imageUrl = address}, image, image);
        for (int frame = 0; frame < 4; ++frame) game.RunFrame();
        return image->sprite.Size();
    };
    const auto restart = [&] {
        game.Restart();
        game.Settle();
    };

    // One reply is an error, the other a body that is no picture. Their sizes, 0 and 6, give each
    // its own address.
    for (const HttpReply& bad : {HttpReply{"", "no answer"}, HttpReply{"<html>", ""}}) {
        http->reply = bad;
        const std::string address = "https://example.org/bad" + std::to_string(bad.body.size());
        EXPECT_EQ(shown(address), Vec2(0));
        EXPECT_FALSE(Prefs::HasKey(address));
    }
    const std::string address = "https://example.org/../ab.png";
    http->reply = {PictureFiles::Png({80, 80}), ""};
    EXPECT_EQ(shown(address), Vec2(40));
    EXPECT_EQ(shown(address), Vec2(40));
    // Two bad loads and the first good one make three; the second good load asked for nothing.
    EXPECT_EQ(http->requests, 3);
    // Colons and slashes become underscores, so the ".." in the address cannot lead out of the
    // data folder.
    const auto file = game.DataFolder() / "https___example.org_.._ab.png";
    EXPECT_EQ(Pictures::Load(file).value().size, Vec2i(40));

    restart();
    EXPECT_EQ(shown(address), Vec2(40));
    EXPECT_EQ(http->requests, 3);
    ImageSaver::DeleteImage(Messenger{.imageUrl = address});
    restart();
    EXPECT_EQ(shown(address), Vec2(40));
    EXPECT_EQ(http->requests, 4);
}
