#pragma once
// donutdrop --autoplay: plays level after level from whatever the settings store holds, with
// the level checker's tap sequences, through the real input path: pointer presses on the
// tiles where they stand and on the roll button, one event a frame, exactly as a player's
// taps. Driven by a frame hook, so the window shows it as a demo and headless runs are
// deterministic for a seed.
#include <memory>
#include <string>

#include "app/checker/Solutions.h"
#include "app/checker/StatusWatch.h"

namespace platform {
class Engine;
class GameObject;
}

namespace checker {

class Autoplay {
public:
    // `quitAtEnd`: leave once the final screen has been shown for a moment (headless runs).
    Autoplay(platform::Engine& engine, Solutions solutions, bool quitAtEnd);
    // One frame's worth of play; runs before the frame's input step.
    void Frame();

private:
    enum class Phase { Waiting, Tapping, Releasing, Rolling, Watching, Finished };
    void Press(platform::GameObject& target);
    void Release();
    void Report(const std::string& end);

    platform::Engine& engine_;
    Solutions solutions_;
    bool quitAtEnd_;
    StatusWatch watch_;
    Phase phase_ = Phase::Waiting;
    Phase afterRelease_ = Phase::Tapping;
    int level_ = -1;
    std::size_t next_ = 0;
    long long rollFrame_ = 0;
    long long endFrame_ = 0;
    long long offerFrame_ = 0;
    long long restUntil_ = 0;
    float pressX_ = 0, pressY_ = 0;
    bool complained_ = false;
    int wins_ = 0, losses_ = 0;
};

// Installs autoplay on the engine; the solutions come from the content folder.
void InstallAutoplay(platform::Engine& engine, const std::string& assetsRoot, bool quitAtEnd);

}  // namespace checker
