/*
 * Feeds a text to the game as the ad server's reply. Read checks whether it parses into a
 * configuration, and Play then shows a banner, an interstitial and a video with it.
 */
#include "FuzzedGame.h"
#include "services/ads/AdsGameManager.h"

namespace {

constexpr double LOADING_SECONDS = 0.5;

class Server : public Http {
public:
    explicit Server(std::string_view reply) : body(reply) {}

    bool IsOnline() const override { return true; }
    // Calls done before returning, whatever the address. Read relies on this, since its callback
    // writes to a local flag.
    void Get(std::string /*address*/, std::function<void(const HttpReply&)> done) override { done({body}); }

private:
    std::string body;
};

} // namespace

// Any number modulo 1 is 0, so each text that Read accepts is played.
const size_t ONE_IN_SO_MANY_IS_PLAYED = 1;

bool Read(std::string_view text, Engine& /*engine*/) {
    App::GetServices().http = std::make_shared<Server>(text);
    bool usable = false;
    IHttpBinInterface::GetAdsConfiguration([&usable](const auto& reply) { usable = reply.has_value(); });
    return usable;
}

void Play(std::string_view text, FuzzedGame& game) {
    game.WriteResource("app_settings.json", R"({"identifier": "fuzz", "version": "1", "configServer": "http://ads"})");
    game.Start();
    App::GetServices().http = std::make_shared<Server>(text);
    game.Wait(LOADING_SECONDS);

    const auto ads = AdsGameManager::Instance;
    ads->ShowBanner();
    ads->ShowInterstitial();
    // Try does nothing if no such control is up, as when the reply brought no ad to close.
    game.Try("AdClose");
    ads->ShowVideo([](bool /*rewarded*/) {});
    game.Wait(LOADING_SECONDS);
}
