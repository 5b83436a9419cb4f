#pragma once
// The plain board model filled from a level of the level table, and a replay of that level's
// tap list on it.
#include <string>

#include "game/support/plain_board_model.h"
#include "game/levels/SceneMakeScript.h"

namespace board_model {

struct ReplayCount {
    int slides = 0;
    int quarterTurns = 0;
    int mirrors = 0;
};

inline PlainBoard LevelBoard(int level) {
    const auto& grid = SceneMakeScript::sSceneArray.at(level).blockArray;
    PlainBoard board(grid.Lines(), grid.Columns());
    for (int l = 0; l < grid.Lines(); ++l) {
        for (int c = 0; c < grid.Columns(); ++c) {
            const auto& cell = grid.at(l, c);
            const std::string name = SceneMakeScript::GetBlockName(cell.kind);
            Cell& m = board.At(l, c);
            m.kind = cell.kind;
            m.fixed = cell.fixed;
            m.empty = cell.kind == SceneMakeScript::SPACE;
            m.turns = name.find("Rotate") != std::string::npos;
            m.mirrors = name.find("Flip") != std::string::npos;
            m.home = {l, c};
        }
    }
    return board;
}

// Replays the level's taps the way the scrambler does: scramble slides cost no move, so the
// level's own allowance stands for every tap.
inline ReplayCount ReplayLevel(PlainBoard& board, int level) {
    ReplayCount count;
    const int moves = SceneMakeScript::sMoveCounter.at(level);
    for (auto [line, column] : SceneMakeScript::sPuzzleClickPosition.at(level).puzzleArray) {
        const Cell before = board.At(line, column);
        if (board.Tap(line, column, moves)) {
            ++count.slides;
        } else {
            count.quarterTurns += board.At(line, column).quarterTurns != before.quarterTurns;
            count.mirrors += board.At(line, column).mirrored != before.mirrored;
        }
    }
    return count;
}

}  // namespace board_model
