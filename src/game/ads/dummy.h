#pragma once
// Drives the ad test scene: points the broker at the test ids, shows a service B video five
// seconds in, logs the outcome and prints every tap's world position on screen.
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Vec.h"

class dummy : public platform::Behaviour {
public:
    void Start() override;

    void CBFinish();
    void CBSkip();
    void CBFail();
    void TouchCallBack(platform::Vec3 v);
    void showAdsInvoke();

    // The test setup's ids (configuration of the run).
    static std::string appIdForAndroid;
    static std::string adsUnitIdForAndroid;
};
