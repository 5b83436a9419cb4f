#pragma once
// The two rewarded-video ad services the game can show videos from, as small interfaces:
//   service A: initialised with an application id; one shared rewarded-video object loaded by
//              ad unit id, with seven events; banners with five events.
//   service B: a placement that is ready or not, shown with a result callback.
// Events may arrive on any thread; whoever subscribes must hand them to its own thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/Signal.h"

namespace platform::ads {

// An ad request with no targeting and no extras.
struct AdRequest {
    class Builder {
    public:
        AdRequest Build() const { return AdRequest{}; }
    };
};

class RewardedVideoA {
public:
    virtual ~RewardedVideoA() = default;
    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Signal<> OnAdLoaded;
    Signal<std::string> OnAdFailedToLoad;  // message
    Signal<> OnAdOpening;
    Signal<> OnAdStarted;
    Signal<double, std::string> OnAdRewarded;  // amount, type
    Signal<> OnAdClosed;
    Signal<> OnAdLeavingApplication;
};

enum class AdSize { Banner };
// How much of the picture's half height a bottom banner takes, so the game can keep its
// controls clear of the strip before any banner is shown.
constexpr float kBannerShareOfHalfHeight = 0.16f;
enum class AdPosition { Top, Bottom };

class BannerViewA {
public:
    virtual ~BannerViewA() = default;
    virtual void LoadAd(const AdRequest& request) = 0;

    Signal<> OnAdLoaded;
    Signal<std::string> OnAdFailedToLoad;  // message
    Signal<> OnAdOpening;
    Signal<> OnAdClosed;
    Signal<> OnAdLeavingApplication;
};

class ServiceA {
public:
    virtual ~ServiceA() = default;
    virtual void Initialize(const std::string& appId) = 0;
    // The one rewarded-video object of the process.
    virtual RewardedVideoA& RewardBasedVideo() = 0;
    virtual std::unique_ptr<BannerViewA> CreateBanner(const std::string& adUnitId, AdSize size,
                                                      AdPosition position) = 0;
};

enum class ShowResult { Failed, Skipped, Finished };

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
};

class ServiceB {
public:
    virtual ~ServiceB() = default;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId, ShowOptions options) = 0;
};

}  // namespace platform::ads
