#pragma once
// Fast play: how many fixed game frames the run loop plays for one frame of real time.
// The game asks for it (the end of a try played quickly, a roll held to go faster); every
// frame stays exactly 1/60 s of game time, so what is played is the same, only drawn
// faster. A run loop that paces the game to real time (the window) honours the ask and
// says so; a headless run plays as fast as it can anyway and leaves it unhonoured, so
// nothing there depends on it.
//
//   pace.Ask(4.0f);             // the game: four frames per frame of real time from now on
//   pace.Honour(true);          // the window's run loop
//   pace.FramesPerTick();       // what the run loop plays: 4 (1 when not honoured)
//   pace.RealShare();           // what one game frame is of a frame of real time: 0.25
#include <algorithm>

namespace platform {

class Pace {
public:
    // A speed of 1 is real time; below 1 counts as 1. A fraction (1.5) is played as whole
    // frames on average: the run loop keeps the rest for the next tick.
    void Ask(float framesPerTick) { asked_ = std::max(1.0f, framesPerTick); }
    float Asked() const { return asked_; }
    void Honour(bool honoured) { honoured_ = honoured; }
    bool Honoured() const { return honoured_; }
    // The speed the run loop plays at.
    float FramesPerTick() const { return honoured_ ? asked_ : 1.0f; }
    // The share of a frame of real time that one game frame takes on screen: what a
    // count of frames meant to be read (a caption) advances by, so it lasts as long on
    // screen at any speed. Exactly 1 where the ask is not honoured.
    float RealShare() const { return 1.0f / FramesPerTick(); }

private:
    float asked_ = 1.0f;
    bool honoured_ = false;
};

}  // namespace platform
