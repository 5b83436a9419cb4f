#pragma once
// One try of a level in the real game, headless: the level is built and scrambled by the
// game itself, the taps are pointer presses on the tiles where they stand, and the roll
// button is pressed the same way. Real templates, physics and behaviours decide the end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/board/TapBoard.h"

class GameRunner;

namespace checker {

// A change to the world that a robust solution must shrug off.
struct Perturbation {
    float donutShift = 0;     // in cells, along x, applied to the hanging donut before the roll
    float frictionScale = 1;  // every collider's friction, donut included
    int waitFrames = 0;       // how long the player waits before pressing the roll button
    std::string Name() const;
};

struct TryOptions {
    int level = 0;
    std::vector<tapboard::Tap> taps;
    Perturbation perturbation;
    bool roll = true;
    int maxRollFrames = 60 * 45;  // a roll longer than this counts as stuck
    std::uint64_t seed = 1;
};

struct TryOutcome {
    bool ready = false;       // the scrambled puzzle was reached
    bool won = false;         // the status went to BASKET_IN
    std::string end;          // the status that ended the try ("BASKET_IN", "DONUTS_SLEEP", ...)
    int slides = 0;           // slides the game counted
    int rollFrames = 0;       // frames from the roll press to the end of the try
    long long frames = 0;     // every frame the game ran, building and scrambling included
    float sideways = 0;       // the donut's sideways travel during the roll, in cells
    std::vector<tapboard::Tap> approached;  // cells the donut came near during the roll, first visit first
    std::string problem;      // why the try did not run as planned
};

TryOutcome PlayTry(const TryOptions& options);

// A fresh headless game (memory settings, full lives) showing the scrambled puzzle of
// `level`; null, with a reason, when the puzzle never gets ready.
std::unique_ptr<GameRunner> OpenLevel(int level, std::uint64_t seed, std::string& problem);
// The content folder the tries load (empty: the game's own, found next to the binary).
void SetTryAssets(const std::string& root);

// Taps through the real input path on a game that shows a ready puzzle: a press and a release
// on the tile in each cell, each after every tile has come to rest. Returns false (with a
// reason) when a tile cannot be found or the board never settles.
bool TapTiles(GameRunner& game, const std::vector<tapboard::Tap>& taps, std::string& problem);
// Presses and releases the roll button; false when there is none.
bool PressRollButton(GameRunner& game, std::string& problem);

}  // namespace checker
