#pragma once
// The rewarded-video broker between the game and the two ad services. It keeps a service A
// video loading, shows a video from whichever service has one (A first) and turns the
// outcome into exactly one of three callbacks: finished, skipped, failed.
// All state is process-wide so it outlives the scene object that carries the broker.
#include <functional>
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace platform::ads {
class RewardedVideoA;
class ServiceA;
class ServiceB;
enum class ShowResult;
}

class AdsHandleScript : public platform::Behaviour {
public:
    void Awake() override;
    void Update(float dt) override;

    static void SetCallBack(std::function<void()> finishCB, std::function<void()> skipCB,
                            std::function<void()> failCB);
    static void ShowAdsPriorityA();
    static void ShowAdsPriorityB();
    static void ShowAdsA();
    static void ShowAdsB();
    static bool IsAdsReady();
    static void SetAppIdForAndroid(const std::string& appId);
    static void SetAppIdForIphone(const std::string& appId);
    static void SetAdsUnitIdForAndroid(const std::string& adsId);
    static void SetAdsUnitIdForIphone(const std::string& adsId);
    static void OnAdsFinished();
    static void OnAdsSkipped();
    static void OnAdsFailed();

    // The on-screen log label (set by the scene).
    platform::ObjectRef logText;

    static platform::ObjectRef sLogText;
    static platform::ads::RewardedVideoA* rewardBasedVideoA;
    static int ADS_NO;
    static int ADS_OPEN;
    static int ADS_REWARD;
    static int ADS_CLOSED;
    static int adsStatus;
    static bool adsStartLoad;
    static bool onceCheck;
    static std::string appIdAndroId;
    static std::string appIdIphone;
    static std::string adsUnitIdAndroid;
    static std::string adUnitIdIphone;

    // Back to the state of a fresh process, where every field is empty (no status: ADS_NO),
    // for a process that plays more than one game.
    static void ResetStatics();

private:
    static void RequestRewardBasedVideoA();
    static void TimeLagRequestA();
    static void myInvoke();
    static void ShowRewardedAdsA();
    static void ShowRewardedAdB();
    static void HandleShowResultB(platform::ads::ShowResult result);
    static void AppendLog(const std::string& line);

    static void HandleRewardBasedVideoLoadedA();
    static void HandleRewardBasedVideoFailedToLoadA(const std::string& message);
    static void HandleRewardBasedVideoOpenedA();
    static void HandleRewardBasedVideoStartedA();
    static void HandleRewardBasedVideoRewardedA(double amount, const std::string& type);
    static void HandleRewardBasedVideoClosedA();
    static void HandleRewardBasedVideoLeftApplicationA();

    // Whether the service A video now showing has reported started or rewarded yet.
    enum class ShowingA { NONE, WAITING, REPORTED };
    static ShowingA showingA;

    static float invokeTimer;
    static bool timerStart;
    static std::function<void()> finishedCallBack;
    static std::function<void()> skippedCallback;
    static std::function<void()> failedCallback;
};
