#include "scenes/controls/ImageSaver.h"

#include "meta/inbox/Messenger.h"
#include "platform/core/Mailbox.h"
#include "platform/services/Services.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "support/TestGame.h"

namespace {

struct OneReplyHttp : Http {
    bool IsOnline() const override { return true; }
    void Get(std::string /*address*/, std::function<void(const HttpReply&)> done) override {
        ++requests;
        App::MainThread()->Post([done = std::move(done), answer = reply] { done(answer); });
    }

    HttpReply reply;
    int requests = 0;
};

} // namespace

TEST(ImageSaver, DownloadsUntilItHasAGoodPictureOnDisk) {
    TestGame game;
    game.Settle();
    game.Shot(game.root.Path() / "picture.png");
    const auto http = std::make_shared<OneReplyHttp>();
    App::GetServices().http = http;
    const Messenger message{.imageUrl = "https://example.org/../ab.png"};
    const auto shows = [&] {
        const Ref<Image> image = Object::Create("Picture")->Add<Image>();
        ImageSaver::LoadImage(message, image, image);
        game.RunFrame();
        return static_cast<bool>(image->sprite);
    };

    for (const HttpReply& bad : {HttpReply{"", "no answer"}, HttpReply{"<html>", ""}}) {
        http->reply = bad;
        EXPECT_FALSE(shows());
        EXPECT_FALSE(Prefs::HasKey(message.imageUrl));
    }
    http->reply = {Files::Read(game.root.Path() / "picture.png").value(), ""};
    EXPECT_TRUE(shows());
    EXPECT_TRUE(shows());
    EXPECT_EQ(http->requests, 3);
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "https___example.org_.._ab.png"));

    ImageSaver::DeleteImage(message);
    EXPECT_TRUE(shows());
    EXPECT_EQ(http->requests, 4);
}
