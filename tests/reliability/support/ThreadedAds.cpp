/*
 * Simulates two ad services whose answers come from one worker thread. The services and banners
 * queue delayed callbacks with AdTasks::Later, and Run executes them in order of due time,
 * emitting events on the worker. One mutex guards the task list, the random generator and the stop
 * flag. ThreadedAds owns the services and the thread, and must join the thread before the services
 * go, because their callbacks hold plain pointers to them.
 */
#include "reliability/support/ThreadedAds.h"

#include <algorithm>
#include <atomic>

#include "platform/ads/AdsRuntime.h"

namespace reliability {
namespace {

using namespace platform::ads;

class Video final : public RewardedVideoA {
public:
    explicit Video(AdTasks& net) : net_(net) {}
    void LoadAd(const AdRequest&, const std::string&) override {
        net_.Later(net_.Between(2, 30), [this] {
            // One load in ten fails; this draw happens on the worker, so its place in the random
            // sequence depends on timing.
            if (net_.Between(0, 9) == 0) {
                OnAdFailedToLoad.Emit("no fill");
                return;
            }
            // Set before the event, so a listener that asks IsLoaded() at once gets true.
            loaded_ = true;
            OnAdLoaded.Emit();
        });
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        // A loaded video serves for one showing; another needs a new LoadAd.
        loaded_ = false;
        // 0 rewards and closes, 1 only closes, 2 leaves the application and closes. Opening is due
        // within 10 ms and closing after 20 ms at the earliest, so they keep their order.
        const int outcome = net_.Between(0, 2);
        net_.Later(net_.Between(1, 10), [this] {
            OnAdOpening.Emit();
            OnAdStarted.Emit();
        });
        net_.Later(net_.Between(20, 80), [this, outcome] {
            if (outcome == 0) OnAdRewarded.Emit(1.0, "reward");
            if (outcome == 2) OnAdLeavingApplication.Emit();
            OnAdClosed.Emit();
        });
    }

private:
    AdTasks& net_;
    std::atomic<bool> loaded_{false};
};

class Banner final : public BannerViewA {
public:
    explicit Banner(std::shared_ptr<AdTasks> net) : net_(std::move(net)) {}
    ~Banner() override { net_->Forget(this); }
    void LoadAd(const AdRequest&) override {
        // Passing this as owner lets the destructor's Forget drop the callback before the banner's
        // memory goes.
        net_->Later(net_->Between(2, 30), [this] { OnAdLoaded.Emit(); }, this);
    }

private:
    std::shared_ptr<AdTasks> net_;
};

class ServiceAOnThread final : public ServiceA {
public:
    explicit ServiceAOnThread(std::shared_ptr<AdTasks> net) : net_(std::move(net)), video_(*net_) {}
    void Initialize(const std::string&) override {}
    RewardedVideoA& RewardBasedVideo() override { return video_; }
    std::unique_ptr<BannerViewA> CreateBanner(const std::string&, AdSize, AdPosition) override {
        return std::make_unique<Banner>(net_);
    }

private:
    std::shared_ptr<AdTasks> net_;
    Video video_;
};

class ServiceBOnThread final : public ServiceB {
public:
    explicit ServiceBOnThread(AdTasks& net) : net_(net) {}
    // Drawn anew at each call, ready three times in four, so two calls in a row may disagree.
    bool IsReady(const std::string&) const override { return net_.Between(0, 3) != 0; }
    void Show(const std::string&, ShowOptions options) override {
        auto report = std::move(options.resultCallback);
        const int result = net_.Between(0, 2);
        net_.Later(net_.Between(10, 60), [report, result] {
            if (report) report(result == 0 ? ShowResult::Finished : result == 1 ? ShowResult::Skipped : ShowResult::Failed);
        });
    }

private:
    AdTasks& net_;
};

}  // namespace

void AdTasks::Later(int ms, std::function<void()> work, const void* owner) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        tasks_.push_back({std::chrono::steady_clock::now() + std::chrono::milliseconds(ms), std::move(work), owner});
    }
    // The new task may be due sooner than the one the worker is waiting for.
    wake_.notify_all();
}

void AdTasks::Forget(const void* owner) {
    std::unique_lock lock(mutex_);
    std::erase_if(tasks_, [owner](const Task& task) { return task.owner == owner; });
    // The wait lets go of the lock so the worker can finish. Called from the owner's own task, it
    // would wait forever.
    finished_.wait(lock, [&] { return running_ != owner; });
}

int AdTasks::Between(int low, int high) {
    std::lock_guard lock(mutex_);
    return std::uniform_int_distribution<int>(low, high)(random_);
}

void AdTasks::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
}

bool AdTasks::Stopped() {
    std::lock_guard lock(mutex_);
    return stopping_;
}

void AdTasks::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Tasks due at the same moment run in the order they were queued, as min_element returns
        // the first of equals.
        auto next = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& x, const Task& y) { return x.due < y.due; });
        if (next == tasks_.end()) {
            wake_.wait(lock);
            continue;
        }
        // A copy: the list may grow, and move, while the wait lets go of the lock.
        const auto due = next->due;
        if (std::chrono::steady_clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        Task task = std::move(*next);
        tasks_.erase(next);
        // Set under the same lock that took the task off the list, so Forget finds it either
        // queued or running, never in between.
        running_ = task.owner;
        // The work may call Later or Between, which take this mutex; holding it here would
        // deadlock.
        lock.unlock();
        task.work();
        lock.lock();
        running_ = nullptr;
        finished_.notify_all();
    }
}

ThreadedAds::ThreadedAds(std::uint64_t seed) : tasks_(std::make_shared<AdTasks>(seed)) {
    a_ = std::make_unique<ServiceAOnThread>(tasks_);
    b_ = std::make_unique<ServiceBOnThread>(*tasks_);
    // Started last, when both services exist; the thread keeps its own share of the task list.
    worker_ = std::thread([tasks = tasks_] { tasks->Run(); });
}

ThreadedAds::~ThreadedAds() { Stop(); }

void ThreadedAds::Install() { InstallAdServices(a_.get(), b_.get(), AdIds{"app", "video", "banner", "", "", "", ""}); }

void ThreadedAds::Stop() {
    // A second call, such as the destructor's after an explicit Stop(), ends here and leaves alone
    // any services installed since.
    if (tasks_->Stopped() && !worker_.joinable()) return;
    tasks_->Stop();
    if (worker_.joinable()) worker_.join();
    InstallAdServices(nullptr, nullptr, AdIds{});
}

}  // namespace reliability
