#pragma once
// How the ad services are set up for a run: which simulated fill mode, how long a load takes,
// and the publisher's ids. The ids are configuration: the command line first, then the
// settings store keys below; nothing in code supplies one.
#include <optional>
#include <string>

namespace platform {
class SettingsStore;
}

namespace platform::ads {

enum class AdsMode {
    Ok,     // both services fill (default)
    None,   // nothing ever loads
    Fail,   // loads fail and shows fail
    AOnly,  // only service A fills
    BOnly,  // only service B fills
};

struct AdIds {
    std::string appIdA;                // service A application id
    std::string rewardedUnitIdA;       // service A rewarded-video ad unit
    std::string bannerUnitIdA;         // service A banner ad unit
    std::string appIdAIphone;          // held for the other platform, not read
    std::string rewardedUnitIdAIphone; // held for the other platform, not read
    std::string testAppIdA;            // the ad test scene's application id
    std::string testRewardedUnitIdA;   // the ad test scene's rewarded-video unit
};

// Settings store keys the ids are read from when the command line leaves them empty.
struct AdIdKeys {
    static constexpr const char* kAppIdA = "AdsAppIdA";
    static constexpr const char* kRewardedUnitIdA = "AdsRewardedUnitIdA";
    static constexpr const char* kBannerUnitIdA = "AdsBannerUnitIdA";
    static constexpr const char* kAppIdAIphone = "AdsAppIdAIphone";
    static constexpr const char* kRewardedUnitIdAIphone = "AdsRewardedUnitIdAIphone";
    static constexpr const char* kTestAppIdA = "AdsTestAppIdA";
    static constexpr const char* kTestRewardedUnitIdA = "AdsTestRewardedUnitIdA";
};

struct AdsConfig {
    AdsMode mode = AdsMode::Ok;
    float loadDelaySeconds = 1.0f;
    // How long a sample video plays before it rewards and closes.
    float videoSeconds = 5.0f;
    AdIds ids;
};

// "ok", "none", "fail", "a-only", "b-only".
std::optional<AdsMode> ParseAdsMode(const std::string& text);
const char* AdsModeName(AdsMode mode);

// Applies one command-line option with its value. Returns false when `option` is not an ad
// option (nothing changed). On a bad value returns true and sets `error`.
//   --ads MODE, --ads-delay SECONDS, --ads-app-id ID, --ads-video-unit ID,
//   --ads-banner-unit ID, --ads-test-app-id ID, --ads-test-video-unit ID
bool ApplyAdsOption(AdsConfig& config, const std::string& option, const std::string& value,
                    std::string& error);
// Fills every id still empty from its settings store key.
void ReadAdIds(const SettingsStore& store, AdIds& ids);

}  // namespace platform::ads
