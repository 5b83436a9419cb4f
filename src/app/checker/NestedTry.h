#pragma once
// One try of a level in a headless game of its own, played inside a live game in one go: the
// level is built and scrambled by that game, the taps are pointer presses, the roll is a press
// on the roll button (see RealTry). While it plays, the current engine, the ad services and the
// log are the try's (the live game's log and its readers never see its lines); once it is over
// they are the live game's again and the game's process-wide state is back at its start, as
// the editor's scene, which plays no level, keeps it.
#include <functional>
#include <string>
#include <vector>

#include "app/checker/RealTry.h"
#include "model/board/TapBoard.h"

namespace platform { class Engine; }

namespace checker {

// How a try ended, with what a player would want to know about a loss.
struct NestedOutcome {
    bool won = false;
    std::string end;         // "BASKET_IN", "DONUTS_SLEEP", "DONUTS_FALL", "DONUTS_LOOP", "still rolling", or ""
    bool swallowed = false;  // a black hole caught the donut
    float lastX = 0;         // the donut's last position seen while it rolled, in world units
    std::string problem;     // why the try could not be played
};

// `host` is the live game's engine; `rehost` puts back what a new game takes over
// process-wide besides the engine, the ads and the log (a page's hooks, the console).
NestedOutcome PlayNestedTry(platform::Engine& host, const std::function<void()>& rehost, int level,
                            const std::vector<tapboard::Tap>& taps, const Perturbation& perturbation);

}  // namespace checker
