#include "game/ads/BannerHandleScript.h"

#include <functional>
#include <string>

#include "game/ads/AdsHandleScript.h"
#include "game/flow/StatusControlScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ads/AdsRuntime.h"

namespace {

namespace ads = platform::ads;

// Banner events may come from a service thread; they are logged on the main thread of the
// engine whose scene holds the banner, taken when the banner is made: on a service thread the
// current engine may be another one for a moment (a level editor's proof's headless game).
std::function<void(std::string)> LoggerOnMainThread() {
    platform::Engine* engine = platform::Engine::HasCurrent() ? &platform::Engine::Current() : nullptr;
    return [engine](std::string line) {
        if (engine) engine->Post([line = std::move(line)] { platform::Log::Info(line); });
    };
}

}  // namespace

void BannerHandleScript::Start() {
    auto* serviceA = ads::CurrentServiceA();
    if (!serviceA) {
        platform::Log::Info("no ad service A on this device: no banner");
        return;
    }
    // The same application id the broker uses.
    const std::string& appId =
        AdsHandleScript::appIdAndroId.empty() ? ads::ConfiguredAdIds().appIdA : AdsHandleScript::appIdAndroId;
    serviceA->Initialize(appId);
    RequestBanner();
}

void BannerHandleScript::RequestBanner() {
    auto* serviceA = ads::CurrentServiceA();
    bannerView = serviceA->CreateBanner(ads::ConfiguredAdIds().bannerUnitIdA, ads::AdSize::Banner,
                                        ads::AdPosition::Bottom);
    auto log = LoggerOnMainThread();
    bannerView->OnAdLoaded.Subscribe([log] { log("HandleAdLoaded event received"); });
    bannerView->OnAdFailedToLoad.Subscribe([log](std::string message) {
        log("HandleFailedToReceiveAd event received with message: " + message);
    });
    bannerView->OnAdOpening.Subscribe([log] { log("HandleAdOpened event received"); });
    bannerView->OnAdClosed.Subscribe([log] { log("HandleAdClosed event received"); });
    bannerView->OnAdLeavingApplication.Subscribe([log] { log("HandleAdLeavingApplication event received"); });
    auto request = ads::AdRequest::Builder().Build();
    // Four levels completed or more: five levels done, the level label reads Level:6 or higher.
    if (StatusControlScript::GetCompleteScene() > 3) bannerView->LoadAd(request);
    platform::Log::Info("banner requested");
}
