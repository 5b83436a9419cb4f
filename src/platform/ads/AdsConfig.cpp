/*
 * Turns command-line text into the ad setup of a run, then fills ids from the settings store.
 * ApplyAdsOption overwrites a field each time its option is given, while ReadAdIds writes only ids
 * that are still empty, so a non-empty id from the command line wins over a stored one.
 */
#include "platform/ads/AdsConfig.h"

#include <utility>

#include "platform/SettingsStore.h"
#include "platform/text/ParseNumber.h"

namespace platform::ads {

std::optional<AdsMode> ParseAdsMode(const std::string& text) {
    static const std::pair<const char*, AdsMode> kModes[] = {
        {"ok", AdsMode::Ok}, {"none", AdsMode::None}, {"fail", AdsMode::Fail},
        {"a-only", AdsMode::AOnly}, {"b-only", AdsMode::BOnly},
    };
    // The match is exact and case-sensitive: "a-only" gives AOnly, "A-only" gives nullopt.
    for (auto& [name, mode] : kModes)
        if (text == name) return mode;
    return std::nullopt;
}

const char* AdsModeName(AdsMode mode) {
    switch (mode) {
    case AdsMode::Ok: return "ok";
    case AdsMode::None: return "none";
    case AdsMode::Fail: return "fail";
    case AdsMode::AOnly: return "a-only";
    case AdsMode::BOnly: return "b-only";
    }
    // Reached only when the value is none of the enumerators, such as a cast integer.
    return "?";
}

bool ApplyAdsOption(AdsConfig& config, const std::string& option, const std::string& value,
                    std::string& error) {
    if (option == "--ads") {
        if (auto mode = ParseAdsMode(value)) config.mode = *mode;
        else error = "--ads: unknown mode '" + value + "' (ok, none, fail, a-only, b-only)";
        // True means the option was recognised, not that its value was good: a bad mode leaves
        // config.mode as it was, and error is never cleared here.
        return true;
    }
    if (option == "--ads-delay") {
        if (auto seconds = ParseNumber<float>(value, 0, 3600)) config.loadDelaySeconds = *seconds;
        else error = "--ads-delay: expected seconds from 0 to 3600, got '" + value + "'";
        return true;
    }
    // The two iPhone ids have no option, so they can come only from the store.
    static const std::pair<const char*, std::string AdIds::*> kIds[] = {
        {"--ads-app-id", &AdIds::appIdA},
        {"--ads-video-unit", &AdIds::rewardedUnitIdA},
        {"--ads-banner-unit", &AdIds::bannerUnitIdA},
        {"--ads-test-app-id", &AdIds::testAppIdA},
        {"--ads-test-video-unit", &AdIds::testRewardedUnitIdA},
    };
    for (auto& [name, member] : kIds) {
        if (option == name) {
            // Ids are taken unchecked; an empty value leaves the id open to ReadAdIds.
            config.ids.*member = value;
            return true;
        }
    }
    return false;
}

void ReadAdIds(const SettingsStore& store, AdIds& ids) {
    const std::pair<const char*, std::string AdIds::*> keys[] = {
        {AdIdKeys::kAppIdA, &AdIds::appIdA},
        {AdIdKeys::kRewardedUnitIdA, &AdIds::rewardedUnitIdA},
        {AdIdKeys::kBannerUnitIdA, &AdIds::bannerUnitIdA},
        {AdIdKeys::kAppIdAIphone, &AdIds::appIdAIphone},
        {AdIdKeys::kRewardedUnitIdAIphone, &AdIds::rewardedUnitIdAIphone},
        {AdIdKeys::kTestAppIdA, &AdIds::testAppIdA},
        {AdIdKeys::kTestRewardedUnitIdA, &AdIds::testRewardedUnitIdA},
    };
    // A missing key reads as "", so the id simply stays empty.
    for (auto& [key, member] : keys)
        if ((ids.*member).empty()) ids.*member = store.GetString(key, "");
}

}  // namespace platform::ads
