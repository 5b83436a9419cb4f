#pragma once
// Ad services a player can use on the desktop. Loads complete after the configured delay;
// a shown video covers the screen with a clearly marked sample video (dark overlay, a
// "Sample video" label counting down, a close button) that runs on the game's frame clock.
// Watched to its end it reports opening, started, rewarded, closed (service A) or finished
// (service B); closed early it reports opening, started, closed or skipped. Every id is
// accepted. The banner is a plain strip at the bottom of the screen once loaded.
// Everything happens on the main thread, in the engine's frame hook.
#include <memory>

#include "platform/ads/AdServices.h"
#include "platform/ads/AdsConfig.h"

namespace platform {
class Engine;
}

namespace platform::ads {

class SimulatedAdNetwork {
public:
    // Hooks into the engine's frames; the hook goes quiet once this object is gone.
    SimulatedAdNetwork(Engine& engine, const AdsConfig& config);
    ~SimulatedAdNetwork();
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    ServiceA& A();
    ServiceB& B();
    // The application id service A was last initialised with.
    const std::string& InitializedAppIdA() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// Names of the overlay objects, for players' tools and tests.
constexpr const char* kSampleVideoOverlayName = "SampleVideoOverlay";
constexpr const char* kSampleVideoCloseName = "SampleVideoClose";
constexpr const char* kSampleVideoLabelName = "SampleVideoLabel";
constexpr const char* kSampleBannerName = "SampleBanner";

// Makes the simulated services for this engine and installs them as the run's ad services
// (with config.ids). Keep the result alive as long as the engine.
std::unique_ptr<SimulatedAdNetwork> InstallSimulatedAds(Engine& engine, const AdsConfig& config);

}  // namespace platform::ads
