#pragma once
// The service A banner at the bottom of the game scene. It is loaded only once the player
// has cleared five levels; the decision is taken when the scene starts.
#include <memory>

#include "platform/Behaviour.h"
#include "platform/ads/AdServices.h"

class BannerHandleScript : public platform::Behaviour {
public:
    void Start() override;

private:
    void RequestBanner();
    std::unique_ptr<platform::ads::BannerViewA> bannerView;
};
