/*
 * Sets up one run of the ad flow at start and afterwards only reacts. Start hands the ids and
 * three outcome callbacks to AdsHandleScript's static members, queues the delayed show and hooks
 * taps. From then on control comes back through callbacks that hold a reference to the driver's
 * object instead of a pointer to the driver.
 */
#include "game/ads/dummy.h"

#include "game/ads/AdsHandleScript.h"
#include "game/board/TouchInputScript.h"
#include "game/ui/DebugLogScript.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/text/DecimalText.h"

namespace {

// Callbacks outlive nothing: each finds the test driver again through its object.
template <class Method>
std::function<void()> OnDriver(platform::ObjectRef object, Method method) {
    // Object and behaviour are both checked at call time, so a late callback does nothing once
    // either is gone.
    return [object, method] {
        if (auto* o = object.get())
            if (auto* driver = o->GetBehaviour<dummy>()) (driver->*method)();
    };
}

}  // namespace

std::string dummy::appIdForAndroid;
std::string dummy::adsUnitIdForAndroid;

void dummy::Start() {
    const auto& ids = platform::ads::ConfiguredAdIds();
    // Ids set beforehand win; the configured test ids fill in only what is empty.
    if (appIdForAndroid.empty()) appIdForAndroid = ids.testAppIdA;
    if (adsUnitIdForAndroid.empty()) adsUnitIdForAndroid = ids.testRewardedUnitIdA;

    AdsHandleScript::appIdAndroId = appIdForAndroid;
    AdsHandleScript::adsUnitIdAndroid = adsUnitIdForAndroid;
    platform::ObjectRef self = &gameObject();
    AdsHandleScript::SetCallBack(OnDriver(self, &dummy::CBFinish), OnDriver(self, &dummy::CBSkip),
                                 OnDriver(self, &dummy::CBFail));
    Invoke("showAdsInvoke", 5.0f);
    TouchInputScript::SetOnCallback([self](platform::Vec3 v) {
        if (auto* o = self.get())
            if (auto* driver = o->GetBehaviour<dummy>()) driver->TouchCallBack(v);
    });
    DebugLogScript::debugText = scene().FindPath("Canvas/Text");
}

void dummy::showAdsInvoke() {
    AdsHandleScript::ShowAdsB();
    platform::Log::Info("Request");
}

void dummy::CBFinish() { platform::Log::Info("Finish"); }
void dummy::CBSkip() { platform::Log::Info("Skip"); }
void dummy::CBFail() { platform::Log::Info("Fail"); }

void dummy::TouchCallBack(platform::Vec3 v) {
    DebugLogScript::T("TouchPosion x:" + platform::ShortestDecimal(v.x) + " y:" + platform::ShortestDecimal(v.y));
}
