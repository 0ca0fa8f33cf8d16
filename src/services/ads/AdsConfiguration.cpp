/*
 * Fetches the ads configuration, reads its JSON body into HttpBinResponse and passes it on only if
 * IsUsable accepts it. GetAdsConfiguration builds the request from the app's settings, and its
 * reply handler gives the result of Understand to `done`. A failed request, unreadable JSON and
 * unusable content all end as one logged problem and an empty optional, so the caller has a single
 * failure path.
 */
#include "services/ads/AdsConfiguration.h"

#include "foundation/kit/Debug.h"
#include "platform/Engine.h"
#include "platform/json/JsonMapper.h"
#include "platform/services/Services.h"
#include "platform/services/WebAddress.h"

#include <fmt/format.h>

#include <set>

namespace Brannock {

// Boost.Describe exposes the listed members by name to generic code, so a field added to one of
// these structs must be added to its list too.
BOOST_DESCRIBE_STRUCT(AdNetwork, (), (nameAdNetwork, banner, interstitial, native, video))
BOOST_DESCRIBE_STRUCT(Priority, (), (banner, interstitial, native, video))
BOOST_DESCRIBE_STRUCT(Advertisement, (), (priority, adNetwork))
BOOST_DESCRIBE_STRUCT(HttpBinResponse::Data, (), (advertisement))
BOOST_DESCRIBE_STRUCT(HttpBinResponse, (), (data))

std::string AdNetwork::GetString() const {
    return fmt::format("nameAdNetwork = {}\nbanner = {}\ninterstitial = {}\nnative = {}\nvideo = {}\n", nameAdNetwork,
                       banner, interstitial, native, video);
}

bool Advertisement::IsUsable() const {
    std::set<std::string> names;
    for (const AdNetwork& network : adNetwork) {
        // `second` is false when the name is already in the set, so a repeated "ADMOB" fails at
        // its second entry. AdsGameManager keys its map by these names.
        if (network.nameAdNetwork.empty() || !names.insert(network.nameAdNetwork).second) return false;
    }
    // AdsGameManager looks up ADMOB with at(), which throws if it is absent. The priorities are
    // tested for presence only, so an empty text passes.
    return names.contains(ListAdNetwork::ADMOB) && priority.banner && priority.interstitial && priority.native &&
           priority.video;
}

namespace {

std::optional<HttpBinResponse> Understand(const HttpReply& reply) {
    // Starts as the request's own error and is overwritten by a later stage, so the single log
    // call below covers each way to fail.
    std::string problem = reply.error;
    if (reply.Succeeded()) {
        try {
            auto response = Json::Read<HttpBinResponse>(reply.body, "ads configuration");
            if (response.data.advertisement.IsUsable()) return response;
            problem = "the ads configuration is unusable";
        } catch (const Json::Error& error) {
            problem = error.what();
        }
    }
    DEBUG::LogError(problem);
    return {};
}

} // namespace

void IHttpBinInterface::GetAdsConfiguration(std::function<void(const std::optional<HttpBinResponse>&)> done) {
    Services& services = App::GetServices();
    std::string server = services.Settings().configServer;
    // Drops one closing slash, so "host/" and "host" lead to the same address.
    if (server.ends_with('/')) server.pop_back();
    // The identifier is escaped because it goes into the query string. `done` is moved into the
    // handler, which may run after this function has returned.
    services.http->Get(fmt::format("{}/Game/API/MANAGE_ADS_GAME/manage_ads_game.php?package_name={}", server,
                                   WebAddress::Escape(services.Settings().identifier)),
                       [done = std::move(done)](const HttpReply& reply) { done(Understand(reply)); });
}

} // namespace Brannock
