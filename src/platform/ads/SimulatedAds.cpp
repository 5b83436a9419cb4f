/*
 * Stands in for two ad services without a network. One shared State holds the pending loads, the
 * live banners and the single video playback, and the service classes are thin faces over it. The
 * frame hook added by the network's constructor calls State::Tick, which advances service A's
 * video, the banners, service B's readiness and then the playback. Show on either service reaches
 * StartPlayback, which builds the overlay and stores an end callback; Tick notices the end and
 * EndPlayback passes the outcome to that callback.
 */
#include "platform/ads/SimulatedAds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ads/AdsRuntime.h"

namespace platform::ads {

namespace {

// Above everything the game draws, so the sample video truly covers the screen.
constexpr int kOverlayOrder = 30000;

bool FillsA(AdsMode mode) { return mode == AdsMode::Ok || mode == AdsMode::AOnly; }
// Fail counts as filled here: service B becomes ready and the failure surfaces only when Show
// reports Failed, while service A already fails at the load.
bool FillsB(AdsMode mode) { return mode == AdsMode::Ok || mode == AdsMode::BOnly || mode == AdsMode::Fail; }

std::string LoadFailureMessage(AdsMode mode) {
    return mode == AdsMode::Fail ? "Network error (simulated)" : "No fill (simulated)";
}

float HalfWidth(const Engine& engine, const Camera& camera) {
    // Width over height: a 1080 by 1920 screen gives 0.5625, so an orthographicSize of 5 yields a
    // half width of 2.8125. A height of zero falls back to 9:16 instead of dividing by zero.
    float aspect = engine.ScreenHeight() > 0
                       ? static_cast<float>(engine.ScreenWidth()) / static_cast<float>(engine.ScreenHeight())
                       : 9.0f / 16.0f;
    return camera.orthographicSize * aspect;
}

// One countdown of a shown sample video, shared by both services.
struct Playback {
    ObjectRef overlay;
    ObjectRef label;
    float remaining = 0;
    // Set by the close button's click and acted on in the next Tick, so the overlay is not
    // destroyed from inside its own child's click handler.
    bool closedEarly = false;
    std::function<void(bool watchedToEnd)> onEnd;
    bool active = false;
};

}  // namespace

class SimRewardedVideoA;
class SimBannerA;

// Banners own the state through a shared_ptr, while the frame hook and the close button hold it
// weakly. The video and the services are owned by the state, so they keep plain references to it.
struct SimulatedAdNetwork::State : std::enable_shared_from_this<SimulatedAdNetwork::State> {
    Engine* engine = nullptr;
    AdsConfig config;
    std::string appIdA;
    std::unique_ptr<SimRewardedVideoA> videoA;
    std::unique_ptr<ServiceA> serviceA;
    std::unique_ptr<ServiceB> serviceB;
    // Not owned: each banner adds itself when constructed and removes itself when destroyed.
    std::vector<SimBannerA*> banners;
    Playback playback;

    // Service B's placement readiness.
    bool readyB = false;
    float readyBIn = 0;
    bool readyBPending = false;

    void Tick(float dt);
    bool StartPlayback(std::function<void(bool)> onEnd);
    void EndPlayback(bool watchedToEnd);
    // Starts a fresh wait for service B, at construction and after each of its videos. In a mode
    // that does not fill B nothing becomes pending, so readyB stays false.
    void ArmReadyB() {
        readyB = false;
        readyBPending = FillsB(config.mode);
        readyBIn = config.loadDelaySeconds;
    }
};

class SimRewardedVideoA : public RewardedVideoA {
public:
    explicit SimRewardedVideoA(SimulatedAdNetwork::State& state) : state_(state) {}

    void LoadAd(const AdRequest&, const std::string&) override {
        // A new request restarts the wait, as a network answers the latest request.
        loading_ = true;
        loadIn_ = state_.config.loadDelaySeconds;
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        // Without a loaded video, or while either service's video is running, the call is ignored
        // and emits nothing. One load pays for one show.
        if (!loaded_ || state_.playback.active) return;
        loaded_ = false;
        // Runs from EndPlayback; a full watch emits the reward before the close, an early close
        // emits only the close.
        state_.StartPlayback([this](bool watchedToEnd) {
            if (watchedToEnd) OnAdRewarded.Emit(1.0, "reward");
            OnAdClosed.Emit();
        });
        OnAdOpening.Emit();
        OnAdStarted.Emit();
    }

    void Tick(float dt) {
        if (!loading_) return;
        loadIn_ -= dt;
        Engine::Current().KeepAwake();  // the load ends unseen
        if (loadIn_ > 0) return;
        // Cleared before the events go out, so a handler that calls LoadAd again starts a new wait
        // that stays pending.
        loading_ = false;
        if (FillsA(state_.config.mode)) {
            loaded_ = true;
            OnAdLoaded.Emit();
        } else {
            OnAdFailedToLoad.Emit(LoadFailureMessage(state_.config.mode));
        }
    }

private:
    SimulatedAdNetwork::State& state_;
    bool loading_ = false;
    bool loaded_ = false;
    float loadIn_ = 0;
};

class SimBannerA : public BannerViewA {
public:
    // Holds the network's state so a banner kept past the network stays harmless.
    explicit SimBannerA(std::shared_ptr<SimulatedAdNetwork::State> state)
        : owner_(std::move(state)), state_(*owner_) {
        state_.banners.push_back(this);
    }
    ~SimBannerA() override {
        auto& list = state_.banners;
        // Leaving the list here is what lets State::Tick recognise a banner destroyed during its
        // walk.
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        if (auto* strip = strip_.get()) strip->GetScene().Destroy(strip);
    }

    void LoadAd(const AdRequest&) override {
        loading_ = true;
        loadIn_ = state_.config.loadDelaySeconds;
    }

    void Tick(float dt) {
        if (!loading_) return;
        loadIn_ -= dt;
        Engine::Current().KeepAwake();  // the load ends unseen
        if (loadIn_ > 0) return;
        loading_ = false;
        if (!FillsA(state_.config.mode)) {
            OnAdFailedToLoad.Emit(LoadFailureMessage(state_.config.mode));
            return;
        }
        // A repeated load keeps the strip already drawn rather than stacking a second one.
        if (!strip_) DrawStrip();
        // Must stay the last step: a handler may destroy this banner, and no member may be touched
        // after that.
        OnAdLoaded.Emit();
    }

private:
    void DrawStrip() {
        Scene& scene = state_.engine->GetScene();
        const Camera& camera = scene.MainCamera();
        float halfWidth = HalfWidth(*state_.engine, camera);
        float height = camera.orthographicSize * kBannerShareOfHalfHeight;
        float bottom = camera.position.y - camera.orthographicSize;
        GameObject& strip = scene.CreateObject(kSampleBannerName);
        // With the camera at y 0, an orthographicSize of 5 and a strip 1 high, bottom is -5 and
        // the centre lands at -4.5, so the strip rests on the screen's lower edge.
        strip.SetLocalPosition({camera.position.x, bottom + height * 0.5f, 0});
        SpriteRenderer sprite;
        sprite.sprite = "ads_banner_strip";
        // The strip at 29990 and its text at 29991 stay below the video overlay at 30000, so a
        // running video covers the banner.
        sprite.sortingOrder = kOverlayOrder - 10;
        sprite.size = {halfWidth * 2.0f, height};
        strip.sprite = sprite;
        TextLabel label;
        label.text = "Sample banner";
        label.fontSize = height * 0.4f;
        label.color = {255, 255, 255, 255};
        label.sortingOrder = kOverlayOrder - 9;
        strip.text = label;
        strip_ = &strip;
    }

    // Declared before state_, which is bound to *owner_: members are initialised in declaration
    // order.
    std::shared_ptr<SimulatedAdNetwork::State> owner_;
    SimulatedAdNetwork::State& state_;
    ObjectRef strip_;
    bool loading_ = false;
    float loadIn_ = 0;
};

namespace {

class SimServiceA : public ServiceA {
public:
    explicit SimServiceA(SimulatedAdNetwork::State& state) : state_(state) {}
    void Initialize(const std::string& appId) override { state_.appIdA = appId; }
    RewardedVideoA& RewardBasedVideo() override { return *state_.videoA; }
    // The id, size and position are ignored. shared_from_this needs the State to be held by a
    // shared_ptr already, as the network's constructor arranges.
    std::unique_ptr<BannerViewA> CreateBanner(const std::string&, AdSize, AdPosition) override {
        return std::make_unique<SimBannerA>(state_.shared_from_this());
    }

private:
    SimulatedAdNetwork::State& state_;
};

class SimServiceB : public ServiceB {
public:
    explicit SimServiceB(SimulatedAdNetwork::State& state) : state_(state) {}
    bool IsReady(const std::string&) const override { return state_.readyB; }
    void Show(const std::string&, ShowOptions options) override {
        // An empty callback becomes a do-nothing one, because calling an empty std::function
        // throws.
        auto report = options.resultCallback ? options.resultCallback : [](ShowResult) {};
        if (!state_.readyB || state_.config.mode == AdsMode::Fail || state_.playback.active) {
            report(ShowResult::Failed);
            return;
        }
        state_.readyB = false;
        // Captures report by value since it runs long after Show has returned. The next wait for
        // readiness begins only once the video has ended.
        state_.StartPlayback([this, report](bool watchedToEnd) {
            report(watchedToEnd ? ShowResult::Finished : ShowResult::Skipped);
            state_.ArmReadyB();
        });
    }

private:
    SimulatedAdNetwork::State& state_;
};

}  // namespace

bool SimulatedAdNetwork::State::StartPlayback(std::function<void(bool)> onEnd) {
    Scene& scene = engine->GetScene();
    const Camera& camera = scene.MainCamera();
    float halfHeight = camera.orthographicSize;
    float halfWidth = HalfWidth(*engine, camera);

    GameObject& overlay = scene.CreateObject(kSampleVideoOverlayName);
    overlay.SetLocalPosition({camera.position.x, camera.position.y, 0});
    SpriteRenderer dark;
    dark.sprite = "ads_video_overlay";
    dark.sortingOrder = kOverlayOrder;
    // The visible extent is twice the half size; 2.2 leaves a margin. A half height of 5 gives 11
    // units over a visible 10.
    dark.size = {halfWidth * 2.2f, halfHeight * 2.2f};
    overlay.sprite = dark;
    // Swallows every tap that misses the close button, as a full-screen video does.
    PointerArea blocker;
    blocker.size = dark.size;
    blocker.sortingOrder = kOverlayOrder;
    overlay.pointer = blocker;

    GameObject& label = scene.CreateObject(kSampleVideoLabelName, &overlay);
    TextLabel text;
    text.fontSize = 0.6f;
    text.color = {255, 255, 255, 255};
    text.sortingOrder = kOverlayOrder + 1;
    text.bold = true;
    label.text = text;

    GameObject& close = scene.CreateObject(kSampleVideoCloseName, &overlay);
    // Relative to the overlay, which is centred on the camera. The centre lies 0.6 in from both
    // edges and the cross reaches 0.4 from it, leaving a gap of 0.2.
    close.SetLocalPosition({halfWidth - 0.6f, halfHeight - 0.6f, 0});
    SpriteRenderer cross;
    cross.sprite = "ads_video_close";
    cross.sortingOrder = kOverlayOrder + 2;
    cross.size = {0.8f, 0.8f};
    close.sprite = cross;
    PointerArea button;
    button.size = {0.9f, 0.9f};
    // Sorted above the full-screen blocker, which would otherwise compete for the same tap.
    button.sortingOrder = kOverlayOrder + 2;
    button.clickName = "close sample video";
    button.onClick = [weak = weak_from_this()] {
        if (auto state = weak.lock(); state && state->playback.active) state->playback.closedEarly = true;
    };
    close.pointer = button;

    playback = Playback{};
    playback.overlay = &overlay;
    playback.label = &label;
    playback.remaining = config.videoSeconds;
    playback.onEnd = std::move(onEnd);
    playback.active = true;
    // A zero step fills in the label at once instead of a frame later, and uses up no video time.
    Tick(0);
    return true;
}

// The callback is moved out and the playback reset before the call, so a handler may start another
// video without this reset wiping it out.
void SimulatedAdNetwork::State::EndPlayback(bool watchedToEnd) {
    if (auto* overlay = playback.overlay.get()) overlay->GetScene().Destroy(overlay);
    auto onEnd = std::move(playback.onEnd);
    playback = Playback{};
    if (onEnd) onEnd(watchedToEnd);
}

void SimulatedAdNetwork::State::Tick(float dt) {
    videoA->Tick(dt);
    // Banners may be destroyed by their own events' handlers; walk a copy.
    auto banners_now = banners;
    // Looks the pointer up in the live list before using it, so a banner destroyed by an earlier
    // handler is skipped. Banners created during the walk wait for the next Tick.
    for (auto* banner : banners_now)
        if (std::find(banners.begin(), banners.end(), banner) != banners.end()) banner->Tick(dt);

    if (readyBPending) {
        readyBIn -= dt;
        Engine::Current().KeepAwake();
        if (readyBIn <= 0) {
            readyBPending = false;
            readyB = true;
        }
    }

    if (!playback.active) return;
    // Tested before the countdown, so a click just before time runs out still counts as closed
    // early. An overlay that has vanished ends the video the same way.
    if (playback.closedEarly || !playback.overlay) {
        EndPlayback(false);
        return;
    }
    playback.remaining -= dt;
    Engine::Current().KeepAwake();
    if (playback.remaining <= 0) {
        EndPlayback(true);
        return;
    }
    // Rounded up: 4.2 seconds left shows 5 and 0.1 shows 1. Zero is not shown, since the video has
    // ended by then.
    if (auto* label = playback.label.get())
        label->text->text = "Sample video\n" + std::to_string(static_cast<int>(std::ceil(playback.remaining)));
}

SimulatedAdNetwork::SimulatedAdNetwork(Engine& engine, const AdsConfig& config)
    : state_(std::make_shared<State>()) {
    state_->engine = &engine;
    state_->config = config;
    state_->videoA = std::make_unique<SimRewardedVideoA>(*state_);
    state_->serviceA = std::make_unique<SimServiceA>(*state_);
    state_->serviceB = std::make_unique<SimServiceB>(*state_);
    // Needs config in place, as it reads the mode and the load delay from there.
    state_->ArmReadyB();
    std::weak_ptr<State> weak = state_;
    engine.AddFrameHook([weak](float dt) {
        if (auto state = weak.lock()) state->Tick(dt);
    });
    Log::Info(std::string("simulated ads: mode ") + AdsModeName(config.mode));
}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

ServiceA& SimulatedAdNetwork::A() { return *state_->serviceA; }
ServiceB& SimulatedAdNetwork::B() { return *state_->serviceB; }
const std::string& SimulatedAdNetwork::InitializedAppIdA() const { return state_->appIdA; }

std::unique_ptr<SimulatedAdNetwork> InstallSimulatedAds(Engine& engine, const AdsConfig& config) {
    auto network = std::make_unique<SimulatedAdNetwork>(engine, config);
    InstallAdServices(&network->A(), &network->B(), config.ids);
    return network;
}

}  // namespace platform::ads
