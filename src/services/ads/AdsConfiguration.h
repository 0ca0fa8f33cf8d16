#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brannock {

/// The network names of the configuration. The last two are recognised but have no adapter.
namespace ListAdNetwork {

inline constexpr const char* ADMOB = "ADMOB";
inline constexpr const char* VIDEO_NETWORK = "HOUSE_VIDEO";
inline constexpr const char* FACEBOOK = "FACEBOOK";
inline constexpr const char* VUNGLE = "VUNGLE";

} // namespace ListAdNetwork

enum class AdSizeBanner { BANNER, SMART_BANNER };
enum class AdPositionBanner { TOP, BOTTOM };

/// A network and its ad unit identifier for each kind of ad.
struct AdNetwork {
    std::string nameAdNetwork;
    std::string banner;
    std::string interstitial;
    std::string native;
    std::string video;

    std::string GetString() const;
};

/// For each kind of ad, the networks to try, with "," between their names.
struct Priority {
    std::optional<std::string> banner;
    std::optional<std::string> interstitial;
    std::optional<std::string> native;
    std::optional<std::string> video;
};

struct Advertisement {
    Priority priority;
    std::vector<AdNetwork> adNetwork;

    /// It has all four priority texts, and networks of different, non-empty names with "ADMOB" among them.
    bool IsUsable() const;
};

/// The configuration server's reply, less its status header, which says nothing that the game acts on.
struct HttpBinResponse {
    struct Data {
        Advertisement advertisement;
    };
    Data data;
};

/// The one request that the configuration server answers.
namespace IHttpBinInterface {

/// `done` gets a usable configuration, or none when anything went wrong.
void GetAdsConfiguration(std::function<void(const std::optional<HttpBinResponse>&)> done);

} // namespace IHttpBinInterface

} // namespace Brannock
