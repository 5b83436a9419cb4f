#pragma once
// A player who taps without looking: presses, releases and drags anywhere on the screen,
// and as often on whatever can be tapped right now (tiles, the roll button, the boards'
// buttons, the video's close button). Events go through the engine's input path exactly as
// an --input replay feeds them, in screen pixels, and each is recorded so that a failing
// run can be written out as a replay file.
#include <cstdint>
#include <deque>
#include <random>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "reliability/support/ReplayFile.h"

namespace reliability {

class MonkeyPlayer {
public:
    // Every event fed is also appended to `record`, when given.
    explicit MonkeyPlayer(std::uint64_t seed, ReplayFile* record = nullptr) : random_(seed), record_(record) {}

    // Queues this frame's events, if any; call before every frame.
    void Act(platform::Engine& engine);
    long long Events() const { return events_; }

private:
    struct Planned {
        long long frame;
        platform::PointerInput::Kind kind;
        platform::Vec2 screen;
    };
    void PlanGesture(platform::Engine& engine, long long frame);
    platform::Vec2 PickPoint(platform::Engine& engine);
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    std::mt19937_64 random_;
    ReplayFile* record_;
    std::deque<Planned> plan_;
    long long events_ = 0;
};

}  // namespace reliability
