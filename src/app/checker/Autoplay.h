#pragma once
// donutdrop --autoplay: plays level after level from whatever the settings store holds, with
// the level checker's tap sequences, through the real input path: pointer presses on the
// tiles where they stand and on the roll button, one event a frame, exactly as a player's
// taps. Driven by a frame hook, so the window shows it as a demo and headless runs are
// deterministic for a seed.
#include <memory>
#include <string>

#include "app/checker/AutoplayGiveUp.h"
#include "app/checker/StatusWatch.h"
#include "model/levels/Solutions.h"

namespace platform {
class Engine;
class GameObject;
}

namespace checker {

class Autoplay {
public:
    // `quitAtEnd`: leave once the final screen has been shown for a moment (headless runs).
    // `videoFrames`: how long a video takes to load and play, so waiting for one is not
    // taken for being stuck.
    Autoplay(platform::Engine& engine, tapboard::Solutions solutions, bool quitAtEnd, long long videoFrames);
    // One frame's worth of play; runs before the frame's input step.
    void Frame();
    // Whether it stopped the game because it could not win a level (see AutoplayGiveUp).
    bool GaveUp() const { return phase_ == Phase::GaveUp; }

private:
    enum class Phase { Waiting, Tapping, Releasing, Rolling, Watching, Finished, GaveUp };
    void Press(platform::GameObject& target);
    void Release();
    // A player's tap made now would be held off: a full-screen board or video has just
    // closed (a piece card tapped away, a video at its end). Autoplay waits like a player.
    bool HeldOff() const;
    void Report(const std::string& end);
    // Logs why as an error and quits the game.
    void GiveUp(const std::string& why);
    // The level being played, or the one due before any is laid out (no life left at the start).
    int LevelInPlay() const;

    platform::Engine& engine_;
    tapboard::Solutions solutions_;
    bool quitAtEnd_;
    StatusWatch watch_;
    AutoplayGiveUp giveUp_;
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
std::shared_ptr<Autoplay> InstallAutoplay(platform::Engine& engine, const std::string& assetsRoot, bool quitAtEnd,
                                          long long videoFrames);

}  // namespace checker
