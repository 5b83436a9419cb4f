/*
 * Records the calls made to two ad services in public fields and answers them from flags that the
 * test sets. The first service owns its one video and hands each banner to the caller, keeping a
 * plain pointer to the latest and a load count shared by them all. The second keeps the callback
 * passed to Show until the test calls it with a result. Loading does not make anything ready by
 * itself; the test sets `loaded` or `ready` before the code under test asks.
 */
#pragma once
// Ad services a test drives by hand: it decides what is loaded or ready and emits each
// event itself (from any thread), and reads back what the broker asked for.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdServices.h"

namespace adstest {

class FakeVideoA : public platform::ads::RewardedVideoA {
public:
    void LoadAd(const platform::ads::AdRequest&, const std::string& unitId) override { loads.push_back(unitId); }
    bool IsLoaded() const override { return loaded; }
    // Showing uses up the loaded video, so the test must set `loaded` again before another one
    // counts as available.
    void Show() override {
        ++shows;
        loaded = false;
    }
    std::vector<std::string> loads;
    bool loaded = false;
    int shows = 0;
};

class FakeBanner : public platform::ads::BannerViewA {
public:
    // The counter belongs to the service, so it outlives any one banner, but the service must
    // outlive the banners it made.
    explicit FakeBanner(int& loads) : loads_(loads) {}
    void LoadAd(const platform::ads::AdRequest&) override { ++loads_; }

private:
    int& loads_;
};

class FakeServiceA : public platform::ads::ServiceA {
public:
    void Initialize(const std::string& appId) override { initialized.push_back(appId); }
    platform::ads::RewardedVideoA& RewardBasedVideo() override { return video; }
    std::unique_ptr<platform::ads::BannerViewA> CreateBanner(const std::string& unitId, platform::ads::AdSize,
                                                             platform::ads::AdPosition position) override {
        bannerUnits.push_back(unitId);
        bannerAtBottom = position == platform::ads::AdPosition::Bottom;
        auto banner = std::make_unique<FakeBanner>(bannerLoads);
        // Does not own the banner: the pointer dangles once the caller drops what it was given.
        lastBanner = banner.get();
        return banner;
    }
    FakeVideoA video;
    std::vector<std::string> initialized;
    std::vector<std::string> bannerUnits;
    bool bannerAtBottom = false;
    int bannerLoads = 0;
    FakeBanner* lastBanner = nullptr;
};

class FakeServiceB : public platform::ads::ServiceB {
public:
    bool IsReady(const std::string& placement) const override {
        ++readyQueries;
        // Queries and shows go into the same list, so asking about a placement and then showing it
        // leaves two entries.
        placements.push_back(placement);
        return ready;
    }
    void Show(const std::string& placement, platform::ads::ShowOptions options) override {
        ++shows;
        placements.push_back(placement);
        // Nothing is reported until the test calls this. A second Show replaces a callback that is
        // still waiting.
        pending = std::move(options.resultCallback);
    }
    bool ready = false;
    int shows = 0;
    mutable int readyQueries = 0;
    mutable std::vector<std::string> placements;
    std::function<void(platform::ads::ShowResult)> pending;
};

}  // namespace adstest
