#pragma once
// Ad services that answer from a thread of their own, as the real ones may: loads complete,
// videos open, start, reward and close, and service B reports its result, all from a worker
// thread after a few milliseconds of wall-clock time. Outcomes are drawn at random (watched
// to the end, closed early, failed to show). A banner the game lets go of, as a scene change
// does, hears nothing more: its pending events are dropped, as a real service cancels a
// destroyed view's load; a banner may also outlive the services. Stop() ends the worker; call
// it before the engine that hears the events goes.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "platform/ads/AdServices.h"

namespace reliability {

// The worker's list of work to do: shared with the banners, which may outlive the services.
class AdTasks {
public:
    explicit AdTasks(std::uint64_t seed) : random_(seed) {}

    // Runs `work` on the worker after `ms` milliseconds, unless `owner` is forgotten first.
    void Later(int ms, std::function<void()> work, const void* owner = nullptr);
    // Drops the work queued for `owner` and waits out any of it already running, so the
    // object can go. Called on the game's thread.
    void Forget(const void* owner);
    int Between(int low, int high);

    // The worker's loop, until Stop().
    void Run();
    // Takes no more work; Run() returns after the task it runs.
    void Stop();
    bool Stopped();

private:
    struct Task {
        std::chrono::steady_clock::time_point due;
        std::function<void()> work;
        const void* owner = nullptr;
    };
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;  // a task has finished running
    std::vector<Task> tasks_;
    const void* running_ = nullptr;     // the owner of the task the worker runs
    std::mt19937_64 random_;
    bool stopping_ = false;
};

class ThreadedAds {
public:
    explicit ThreadedAds(std::uint64_t seed);
    ~ThreadedAds();
    ThreadedAds(const ThreadedAds&) = delete;
    ThreadedAds& operator=(const ThreadedAds&) = delete;

    // Makes these the run's ad services.
    void Install();
    void Stop();

private:
    std::shared_ptr<AdTasks> tasks_;
    std::unique_ptr<platform::ads::ServiceA> a_;
    std::unique_ptr<platform::ads::ServiceB> b_;
    std::thread worker_;
};

}  // namespace reliability
