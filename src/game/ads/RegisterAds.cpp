/*
 * Enters the ad behaviours into the registry, each under a string equal to its class name,
 * together with the fields and methods that can be reached by name.
 */
#include "game/Registration.h"
#include "game/ads/AdsBoardScript.h"
#include "game/ads/AdsButtonScript.h"
#include "game/ads/AdsHandleScript.h"
#include "game/ads/BannerHandleScript.h"
#include "game/ads/CanvasScript.h"
#include "game/ads/dummy.h"
#include "platform/BehaviourRegistry.h"

void RegisterAdsBehaviours(platform::BehaviourRegistry& registry) {
    registry.Add<AdsHandleScript>("AdsHandleScript").Field("logText", &AdsHandleScript::logText);
    registry.Add<AdsButtonScript>("AdsButtonScript")
        .Method("OnClickYes", &AdsButtonScript::OnClickYes)
        .Method("OnClickNo", &AdsButtonScript::OnClickNo)
        .Method("LeaveButton", &AdsButtonScript::LeaveButton);
    registry.Add<AdsBoardScript>("AdsBoardScript");
    registry.Add<CanvasScript>("CanvasScript");
    registry.Add<BannerHandleScript>("BannerHandleScript");
    // The method string is the one dummy::Start hands to Invoke, so rename both together.
    registry.Add<dummy>("dummy").Method("showAdsInvoke", &dummy::showAdsInvoke);
}
