#pragma once
// A roll of the level in play, watched frame by frame as a player sees it: the donut's place
// at the end of every frame from the roll press until the try ends.
#include <string>
#include <utility>
#include <vector>

#include "game/pieces/RollPreview.h"
#include "platform/Vec.h"
#include "scenario/support/PlayKit.h"

namespace play {

struct WatchedRoll {
    std::vector<platform::Vec2> path;  // the donut after each frame of the roll
    std::string end;                   // the status that ended the try, "" if none within the limit
};

// Taps the cells one after another through the real input path, each once the tiles rest.
void TapCells(PlayGame& game, const std::vector<std::pair<int, int>>& cells);
// Presses the roll button and follows the donut until the try ends (at most `limit` frames).
WatchedRoll RollAndWatch(PlayGame& game, int limit = RollPreview::MAX_FRAMES);
// The board as the player sees it: each cell's template and the turn and mirror of its slope.
std::string LayoutOf(PlayGame& game);

}  // namespace play
