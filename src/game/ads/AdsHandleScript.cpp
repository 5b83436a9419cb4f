/*
 * Loads, shows and reports rewarded videos. Awake connects service A's events once and requests
 * the first video; a failed load starts a timer that Update runs down to the next request, and a
 * close requests the next video at once. Service events and results are posted to the engine that
 * asked, and the handlers then move adsStatus and showingA, which together decide which callback a
 * close brings. Service B keeps no state here: its single result maps straight to a callback.
 */
#include "game/ads/AdsHandleScript.h"
#include "game/ui/OnScreenLog.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/text/DecimalText.h"

namespace {

namespace ads = platform::ads;

// Used for both the readiness test and the show, so that they speak of the same placement.
constexpr const char* kPlacementB = "rewardedVideo";
constexpr float kRetrySeconds = 2.0f;

// Services may report on a thread of their own; every event is handed to the main thread and
// runs at the start of the next frame, so the game only ever changes state there. The events
// go to the engine that asked for them (taken on the main thread, when it asks): another
// engine may be current for a moment, such as a level editor's proof's headless game.
void OnMainThread(platform::Engine* engine, std::function<void()> work) {
    // With no engine to run it, the work is dropped.
    if (engine) engine->Post(std::move(work));
}

platform::Engine* Asking() { return platform::Engine::HasCurrent() ? &platform::Engine::Current() : nullptr; }

}  // namespace

platform::ObjectRef AdsHandleScript::sLogText;
// Not owned: the address of the object service A hands out by reference. It stays null until Awake
// finds a service, so users test it first.
platform::ads::RewardedVideoA* AdsHandleScript::rewardBasedVideoA{};
int AdsHandleScript::ADS_NO = 0;
int AdsHandleScript::ADS_OPEN = 1;
int AdsHandleScript::ADS_REWARD = 2;
int AdsHandleScript::ADS_CLOSED = 3;
// Goes to ADS_OPEN on start and ADS_REWARD on reward. A close returns it to ADS_NO only from
// ADS_OPEN, so after a rewarded video it stays ADS_REWARD until the next start.
int AdsHandleScript::adsStatus = AdsHandleScript::ADS_NO;
bool AdsHandleScript::adsStartLoad{};
bool AdsHandleScript::onceCheck{};
std::string AdsHandleScript::appIdAndroId;
std::string AdsHandleScript::appIdIphone;
std::string AdsHandleScript::adsUnitIdAndroid;
std::string AdsHandleScript::adUnitIdIphone;
AdsHandleScript::ShowingA AdsHandleScript::showingA{};
float AdsHandleScript::invokeTimer{};
bool AdsHandleScript::timerStart{};
std::function<void()> AdsHandleScript::finishedCallBack;
std::function<void()> AdsHandleScript::skippedCallback;
std::function<void()> AdsHandleScript::failedCallback;

// Clearing timerStart and invokeTimer together also cancels a pending re-request.
void AdsHandleScript::ResetStatics() {
    sLogText = {};
    rewardBasedVideoA = {};
    adsStatus = ADS_NO;
    adsStartLoad = {};
    onceCheck = {};
    appIdAndroId = {};
    appIdIphone = {};
    adsUnitIdAndroid = {};
    adUnitIdIphone = {};
    showingA = {};
    invokeTimer = {};
    timerStart = {};
    finishedCallBack = {};
    skippedCallback = {};
    failedCallback = {};
}

void AdsHandleScript::AppendLog(const std::string& line) {
    // Without a label that has text the line is dropped, so callers need no check of their own.
    if (auto* label = sLogText.get(); label && label->text) AppendToOnScreenLog(label->text->text, line);
}

void AdsHandleScript::Awake() {
    // Set before the onceCheck test, so the broker of each new scene redirects the log to its own
    // label while the setup below runs once.
    sLogText = logText;
    if (onceCheck) return;
    // Set before the service is looked up, so a device without service A is not asked again by the
    // next scene.
    onceCheck = true;
    AppendLog("\n awake in");

    // Ids are configuration of the run; ids set before the first creation are kept.
    const auto& ids = ads::ConfiguredAdIds();
    // Each id is filled on its own: setting one beforehand does not stop the others from coming
    // from the configuration.
    if (appIdAndroId.empty()) appIdAndroId = ids.appIdA;
    if (appIdIphone.empty()) appIdIphone = ids.appIdAIphone;
    if (adsUnitIdAndroid.empty()) adsUnitIdAndroid = ids.rewardedUnitIdA;
    if (adUnitIdIphone.empty()) adUnitIdIphone = ids.rewardedUnitIdAIphone;

    auto* serviceA = ads::CurrentServiceA();
    if (!serviceA) {
        platform::Log::Info("no ad service A on this device");
        return;
    }
    serviceA->Initialize(appIdAndroId);
    rewardBasedVideoA = &serviceA->RewardBasedVideo();
    auto& video = *rewardBasedVideoA;
    platform::Engine* engine = Asking();
    // Subscribed before the first request below, so even an early event finds its handler.
    video.OnAdLoaded.Subscribe([engine] { OnMainThread(engine, HandleRewardBasedVideoLoadedA); });
    video.OnAdFailedToLoad.Subscribe([engine](std::string message) {
        // The work runs after the service's call has returned, so it carries the message itself.
        OnMainThread(engine, [message = std::move(message)] { HandleRewardBasedVideoFailedToLoadA(message); });
    });
    video.OnAdOpening.Subscribe([engine] { OnMainThread(engine, HandleRewardBasedVideoOpenedA); });
    video.OnAdStarted.Subscribe([engine] { OnMainThread(engine, HandleRewardBasedVideoStartedA); });
    video.OnAdRewarded.Subscribe([engine](double amount, std::string type) {
        OnMainThread(engine, [amount, type = std::move(type)] { HandleRewardBasedVideoRewardedA(amount, type); });
    });
    video.OnAdClosed.Subscribe([engine] { OnMainThread(engine, HandleRewardBasedVideoClosedA); });
    video.OnAdLeavingApplication.Subscribe([engine] { OnMainThread(engine, HandleRewardBasedVideoLeftApplicationA); });

    if (!adsStartLoad) {
        AppendLog("\n request in");
        adsStartLoad = true;
        RequestRewardBasedVideoA();
    }
}

void AdsHandleScript::Update(float dt) {
    if (timerStart) invokeTimer += dt;
    // At 60 frames a second this is reached after about 120 frames. Timer and flag are cleared
    // before the request, so one failure brings one request, and another needs a new
    // TimeLagRequestA.
    if (invokeTimer >= kRetrySeconds) {
        invokeTimer = 0;
        timerStart = false;
        myInvoke();
    }
}

void AdsHandleScript::SetCallBack(std::function<void()> finishCB, std::function<void()> skipCB,
                                  std::function<void()> failCB) {
    // All three are replaced together and stay set for later videos; an empty function means that
    // outcome is ignored.
    finishedCallBack = std::move(finishCB);
    skippedCallback = std::move(skipCB);
    failedCallback = std::move(failCB);
}

namespace {
bool LoadedA() { return AdsHandleScript::rewardBasedVideoA && AdsHandleScript::rewardBasedVideoA->IsLoaded(); }
bool ReadyB() {
    auto* serviceB = platform::ads::CurrentServiceB();
    return serviceB && serviceB->IsReady(kPlacementB);
}
}  // namespace

void AdsHandleScript::ShowAdsPriorityA() {
    if (LoadedA()) {
        ShowRewardedAdsA();
        return;
    }
    // Taken before the show, which may itself change the readiness. When it is false,
    // ShowRewardedAdB only logs, so the failure has to be reported from here.
    bool readyB = ReadyB();
    ShowRewardedAdB();
    // With no video anywhere the offer board is already gone; report a failed video so the
    // game offers again (and the player can wait for the clock) instead of a blank screen.
    if (!readyB) OnMainThread(Asking(), OnAdsFailed);
}

void AdsHandleScript::ShowAdsPriorityB() {
    // Service B goes first here; with neither ready, no callback runs.
    if (ReadyB()) ShowRewardedAdB();
    else if (LoadedA()) ShowRewardedAdsA();
    else platform::Log::Info("Not ready");
}

void AdsHandleScript::ShowAdsA() { ShowRewardedAdsA(); }
void AdsHandleScript::ShowAdsB() { ShowRewardedAdB(); }
// True if either service can show now; a waiting AdsButtonScript asks this in each frame.
bool AdsHandleScript::IsAdsReady() { return ReadyB() || LoadedA(); }

// The application id is read when Awake initializes the service, so it has to be set before that.
// The ad unit id is read at each request, so a later change applies from the next load.
void AdsHandleScript::SetAppIdForAndroid(const std::string& appId) { appIdAndroId = appId; }
void AdsHandleScript::SetAppIdForIphone(const std::string& appId) { appIdIphone = appId; }
void AdsHandleScript::SetAdsUnitIdForAndroid(const std::string& adsId) { adsUnitIdAndroid = adsId; }
void AdsHandleScript::SetAdsUnitIdForIphone(const std::string& adsId) { adUnitIdIphone = adsId; }

void AdsHandleScript::OnAdsFinished() {
    // Calling an empty std::function throws, hence the test here and in the two below.
    if (finishedCallBack) finishedCallBack();
}
void AdsHandleScript::OnAdsSkipped() {
    if (skippedCallback) skippedCallback();
}
void AdsHandleScript::OnAdsFailed() {
    if (failedCallback) failedCallback();
}

void AdsHandleScript::RequestRewardBasedVideoA() {
    // The first load, the timed retry and the reload after a close all come through here; without
    // service A it does nothing.
    if (!rewardBasedVideoA) return;
    auto request = ads::AdRequest::Builder().Build();
    rewardBasedVideoA->LoadAd(request, adsUnitIdAndroid);
    AppendLog("\n Ads requested.");
}

void AdsHandleScript::TimeLagRequestA() {
    // A second failure restarts the wait: at 1.5 seconds into it, the request moves to 3.5 seconds
    // after the first failure.
    invokeTimer = 0;
    timerStart = true;
    AppendLog("\n service A re-request scheduled");
}

void AdsHandleScript::myInvoke() {
    RequestRewardBasedVideoA();
    AppendLog("\n service A timed re-request ran");
}

void AdsHandleScript::ShowRewardedAdsA() {
    if (!LoadedA()) return;
    // Set before Show, so the video counts as unreported from the start; a close that still finds
    // WAITING is taken as a failure.
    showingA = ShowingA::WAITING;
    rewardBasedVideoA->Show();
    platform::Log::Info("service A showing");
}

void AdsHandleScript::ShowRewardedAdB() {
    bool ready = ReadyB();
    platform::Log::Info(ready ? "True" : "False");
    if (!ready) return;
    ads::ShowOptions options;
    // Asking() runs now, while the options are built, not when the result arrives.
    options.resultCallback = [engine = Asking()](ads::ShowResult result) {
        OnMainThread(engine, [result] { HandleShowResultB(result); });
    };
    // The pointer is not null here, since ReadyB has just found the service.
    ads::CurrentServiceB()->Show(kPlacementB, std::move(options));
    platform::Log::Info("Show ads with option.");
}

void AdsHandleScript::HandleShowResultB(ads::ShowResult result) {
    platform::Log::Info("Call back called.");
    switch (result) {
    case ads::ShowResult::Failed:
        platform::Log::Error("The ad failed to be shown.");
        OnAdsFailed();
        break;
    case ads::ShowResult::Skipped:
        platform::Log::Info("The ad was skipped before reaching the end.");
        OnAdsSkipped();
        break;
    case ads::ShowResult::Finished:
        platform::Log::Info("The ad was successfully shown.");
        OnAdsFinished();
        break;
    }
}

void AdsHandleScript::HandleRewardBasedVideoLoadedA() {
    platform::Log::Info("HandleRewardBasedVideoLoaded event received");
    platform::Log::Info("Ads load ok.");
    AppendLog("\n service A loaded");
}

void AdsHandleScript::HandleRewardBasedVideoFailedToLoadA(const std::string& message) {
    platform::Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    // Waits instead of requesting at once, so a load that keeps failing is not repeated without
    // pause.
    TimeLagRequestA();
    AppendLog("\n service A failed");
}

void AdsHandleScript::HandleRewardBasedVideoOpenedA() {
    platform::Log::Info("HandleRewardBasedVideoOpened event received");
}

void AdsHandleScript::HandleRewardBasedVideoStartedA() {
    platform::Log::Info("HandleRewardBasedVideoStarted event received");
    adsStatus = ADS_OPEN;
    if (showingA == ShowingA::WAITING) showingA = ShowingA::REPORTED;
}

void AdsHandleScript::HandleRewardBasedVideoRewardedA(double amount, const std::string& type) {
    platform::Log::Info("User rewarded with: " + platform::ShortestDecimal(amount) + " " + type);
    platform::Log::Info("Ads Rewarded.");
    // Replaces ADS_OPEN, so the close that follows does not report the rewarded video as skipped
    // as well.
    adsStatus = ADS_REWARD;
    if (showingA == ShowingA::WAITING) showingA = ShowingA::REPORTED;
    OnAdsFinished();
}

void AdsHandleScript::HandleRewardBasedVideoClosedA() {
    platform::Log::Info("HandleRewardBasedVideoClosed event received");
    // Started, rewarded, closed: the reward has already reported, and the close adds nothing.
    // Started, closed: ADS_OPEN is still set, so skipped. Closed alone: WAITING is still set, so
    // failed.
    bool silentClose = showingA == ShowingA::WAITING;
    // Cleared before the callbacks, so one that shows another video keeps the WAITING which that
    // show sets.
    showingA = ShowingA::NONE;
    if (adsStatus == ADS_OPEN) {
        adsStatus = ADS_NO;
        OnAdsSkipped();
    } else if (silentClose) {
        // Closed without ever starting: no outcome would reach the game; count it as failed.
        OnAdsFailed();
    }
    // Whatever the outcome, the next video starts loading now; if that load fails, the timed retry
    // takes over.
    RequestRewardBasedVideoA();
}

void AdsHandleScript::HandleRewardBasedVideoLeftApplicationA() {
    // Only logged: leaving the application is no outcome, and the close still decides.
    platform::Log::Info("HandleRewardBasedVideoLeftApplication event received");
}
