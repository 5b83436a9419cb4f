#pragma once
// What must hold after every frame of a game, whatever the player did. Each check returns
// "" when all is well, else a sentence saying what is wrong.
#include <string>
#include <vector>

#include "game/flow/StatusControlScript.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"

namespace reliability {

// The board while a level is on it: every cell holds one live tile, exactly one of them
// the empty tile and where the grid says it is; the tile kinds are the level's; the
// moving-tile count is the number of tiles that move; with nothing moving, every tile
// stands at its cell's centre.
std::string BoardProblem(platform::Scene& scene);

// Lives in memory and in the store never above the cap.
std::string LivesProblem(const platform::SettingsStore& store);

// Follows the status through the "status:" log lines: each change must be one the
// controller allows, the status must be what the last line said, and no status that waits
// for the game itself (not for the player) may last longer than `stuckFrames`.
class StatusWatch {
public:
    // Starts reading the log at line `logFrom` (the first line of this launch).
    explicit StatusWatch(std::size_t logFrom = 0, int stuckFrames = 90 * 60) : stuckFrames_(stuckFrames), read_(logFrom) {}
    // Reads the log lines not seen yet; call once after every frame.
    std::string AfterFrame(const std::vector<std::string>& log);
    StatusControlScript::GSE Current() const { return current_; }
    // Every status the game has been in so far.
    const std::vector<bool>& Seen() const { return seen_; }

    static bool Allowed(StatusControlScript::GSE from, StatusControlScript::GSE to);

private:
    int stuckFrames_;
    std::size_t read_ = 0;
    int framesInStatus_ = 0;
    StatusControlScript::GSE current_ = StatusControlScript::BEFORE;
    std::vector<bool> seen_ = std::vector<bool>(StatusControlScript::GAME_END + 1, false);
};

}  // namespace reliability

namespace reliability {

class GameUnderTest;

// All of the above, after every frame of one launch of the game.
class Referee {
public:
    explicit Referee(std::size_t logFrom = 0) : status_(logFrom) {}
    std::string AfterFrame(GameUnderTest& game);
    const StatusWatch& Status() const { return status_; }

private:
    StatusWatch status_;
};

}  // namespace reliability
