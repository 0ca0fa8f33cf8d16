// Both ad networks, serving the cards that the game has registered under `AdTemplates`.

#include "platform/objects/Template.h"
#include "platform/services/AdCard.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/local/Implementations.h"
#include "platform/services/local/Worker.h"

namespace Local {
namespace {

using Kind = AdReport::Kind;

// An empty unit is reported ahead of a missing template, so when both are lacking the error is "no
// ad unit".
AdReport OutcomeOfLoad(const std::string& unitId, const char* templatePath) {
    if (unitId.empty()) return {Kind::FailedToLoad, "no ad unit"};
    if (!Template::Find(templatePath)) return {Kind::FailedToLoad, "no ad to show"};
    return {Kind::Loaded};
}

// The template must exist. Callers make sure of it by showing only after a load or an
// initialization that found it.
void ShowCard(const char* templatePath, std::function<void(bool watchedToTheEnd)> onClosed) {
    Template::Find(templatePath).Instantiate()->Get<AdCard>()->onClosed = std::move(onClosed);
}

// A banner whose view is made by the first successful load and kept for later ones. Whether it is
// shown is remembered apart from the view, so `Show` and `Hide` also work before there is one.
class HouseBanner final : public BannerAd, public Tracked {
public:
    HouseBanner(SharedWorker thread, std::string unit, BannerPlace edge, AdListener reports)
        : worker(std::move(thread)), unitId(std::move(unit)), place(edge), listener(std::move(reports)) {}

    void Load(const AdRequest& /*request*/) override {
        // The outcome is settled when `Load` is called and delivered with the report in a later
        // frame.
        worker->Report(WhileAlive(this, [this, outcome = OutcomeOfLoad(unitId, AdTemplates::BANNER)] {
            if (outcome.kind == Kind::Loaded && !view) MakeView();
            listener(outcome);
        }));
    }

    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }

private:
    void SetShown(bool value) {
        shown = value;
        if (view) view->SetActive(shown);
    }

    void MakeView() {
        view = Template::Find(AdTemplates::BANNER).Instantiate();
        view->KeepAcrossScenes();
        // Applies a `Hide` that came before the view was made.
        view->SetActive(shown);

        const Ref<Object> strip = view->FindChild(AdTemplates::BANNER_STRIP);
        // Anchor and pivot get the same height, 1 at the top and 0 at the bottom, so the strip
        // lies against that edge from the inside.
        const float edge = place.atTop ? 1 : 0;
        strip->SetAnchor({0.5f, edge});
        strip->SetPivot({0.5f, edge});
        if (place.fullWidth) {
            // Anchors at 0 and 1 stretch the strip over the whole width. The size delta is added
            // to that span, so its width must be 0, while the height stays as the template has it.
            strip->SetAnchors({0, edge}, {1, edge});
            strip->SetSizeDelta({0, strip->SizeDelta().y});
        }
    }

    SharedWorker worker;
    std::string unitId;
    BannerPlace place;
    AdListener listener;
    Ref<Object> view;
    bool shown = true;
};

/// A full-screen card of either kind.
class HouseCard : public Tracked {
public:
    HouseCard(SharedWorker thread, const char* path, AdListener reports)
        : worker(std::move(thread)), templatePath(path), listener(std::move(reports)) {}

    void Load(const std::string& unitId) {
        worker->Report(WhileAlive(this, [this, outcome = OutcomeOfLoad(unitId, templatePath)] {
            // A failed load also takes back an earlier success.
            loaded = outcome.kind == Kind::Loaded;
            listener(outcome);
        }));
    }

    bool IsLoaded() const { return loaded; }

    void Show() {
        // Each successful load is good for one showing. Without a new one, a second `Show` does
        // nothing and reports nothing.
        if (!std::exchange(loaded, false)) return;
        Tell({Kind::Opened});
        Tell({Kind::Started});
        ShowCard(templatePath, WhileAlive(this, [this](bool watchedToTheEnd) {
                     // The reward is reported before the closing, so a listener that acts on
                     // `Closed` already knows of it. A card left early gives `Opened`, `Started`
                     // and `Closed` only.
                     if (watchedToTheEnd) Tell({Kind::Rewarded, "reward", 1});
                     Tell({Kind::Closed});
                 }));
    }

private:
    void Tell(AdReport report) {
        // Sends each report through the worker, so the listener is not called from inside `Show`
        // or the card's own callback.
        worker->Report(WhileAlive(this, [this, report = std::move(report)] { listener(report); }));
    }

    SharedWorker worker;
    // Not owned: the text must outlive this card, as the constants in `AdTemplates` do.
    const char* templatePath;
    AdListener listener;
    bool loaded = false;
};

// An interstitial is tied to one ad unit when it is made, and each load uses that unit.
class HouseInterstitial final : public InterstitialAd {
public:
    HouseInterstitial(SharedWorker worker, std::string unit, AdListener listener)
        : card(std::move(worker), AdTemplates::INTERSTITIAL, std::move(listener)), unitId(std::move(unit)) {}

    void Load(const AdRequest& /*request*/) override { card.Load(unitId); }
    bool IsLoaded() const override { return card.IsLoaded(); }
    void Show() override { card.Show(); }

private:
    HouseCard card;
    std::string unitId;
};

// Unlike the interstitial, it is told the ad unit with each load, so one object can serve several
// units in turn.
class HouseRewardedVideo final : public RewardedVideoAd {
public:
    HouseRewardedVideo(SharedWorker worker, AdListener listener)
        : card(std::move(worker), AdTemplates::REWARDED, std::move(listener)) {}

    void Load(const AdRequest& /*request*/, const std::string& unitId) override { card.Load(unitId); }
    bool IsLoaded() const override { return card.IsLoaded(); }
    void Show() override { card.Show(); }

private:
    HouseCard card;
};

// Makes ads that belong to the caller. Each holds a share of the worker, so it can go on reporting
// after this network is gone.
class HouseDisplayAds final : public DisplayAdNetwork {
public:
    explicit HouseDisplayAds(SharedWorker thread) : worker(std::move(thread)) {}

    /// The house's own ads need no account.
    void Initialize(const std::string& /*appId*/) override {}

    std::unique_ptr<BannerAd> MakeBanner(const std::string& unitId, BannerPlace place, AdListener listener) override {
        return std::make_unique<HouseBanner>(worker, unitId, place, std::move(listener));
    }
    std::unique_ptr<InterstitialAd> MakeInterstitial(const std::string& unitId, AdListener listener) override {
        return std::make_unique<HouseInterstitial>(worker, unitId, std::move(listener));
    }
    std::unique_ptr<RewardedVideoAd> MakeRewardedVideo(AdListener listener) override {
        return std::make_unique<HouseRewardedVideo>(worker, std::move(listener));
    }

private:
    SharedWorker worker;
};

class HouseVideoAds final : public VideoAdNetwork, public Tracked {
public:
    explicit HouseVideoAds(SharedWorker thread) : worker(std::move(thread)) {}

    // Looked up afresh on each call, so the answer follows what the game has registered so far.
    bool IsSupported() const override { return static_cast<bool>(Template::Find(AdTemplates::REWARDED)); }

    void Initialize(const std::string& /*gameId*/, bool /*testMode*/) override {
        // Support is checked when the report runs, so a template registered after this call but
        // before the report still counts.
        worker->Report(WhileAlive(this, [this] { initialized = IsSupported(); }));
    }

    // False until the report of `Initialize` has run, and while a card is open, so this network
    // does not put one card on top of another.
    bool IsReady(const std::string& /*placementId*/) const override { return initialized && !showing; }

    void Show(const std::string& placementId, std::function<void(ShowResult)> done) override {
        if (!IsReady(placementId)) {
            // A refusal comes in a later frame too, so callers can rely on `done` not running
            // inside `Show`.
            worker->Report([done] { done(ShowResult::Failed); });
            return;
        }
        showing = true;
        ShowCard(AdTemplates::REWARDED, WhileAlive(this, [this, done = std::move(done)](bool watchedToTheEnd) {
                     // Cleared before the result is reported, so `done` may start the next
                     // showing.
                     showing = false;
                     // This report holds only `done` and the flag, not `this`, so it needs no
                     // `WhileAlive` and arrives even if the network is dropped in the meantime.
                     worker->Report([=] { done(watchedToTheEnd ? ShowResult::Finished : ShowResult::Skipped); });
                 }));
    }

private:
    SharedWorker worker;
    bool initialized = false;
    bool showing = false;
};

} // namespace

std::shared_ptr<DisplayAdNetwork> MakeDisplayAds(SharedWorker worker) {
    return std::make_shared<HouseDisplayAds>(std::move(worker));
}

std::shared_ptr<VideoAdNetwork> MakeVideoAds(SharedWorker worker) {
    return std::make_shared<HouseVideoAds>(std::move(worker));
}

} // namespace Local
