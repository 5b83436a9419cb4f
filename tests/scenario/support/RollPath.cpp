/*
 * Plays a level through the pointer input and turns the outcome into plain data. Taps are spaced
 * by waits for resting tiles, a roll is sampled after each frame, and the board becomes text that
 * can be compared as a string.
 */
#include "scenario/support/RollPath.h"

#include <sstream>

namespace play {

namespace {

bool TilesRest() { return StatusControlScript::GetMovingBlockStatus() == StatusControlScript::STOP; }

}  // namespace

void TapCells(PlayGame& game, const std::vector<std::pair<int, int>>& cells) {
    for (auto [line, column] : cells) {
        // The tile is looked up after this wait, because an earlier slide changes which tile
        // stands in a cell.
        game.StepUntil(TilesRest, 120);
        game.Tap(game.Tile(line, column).WorldPosition().xy());
    }
    game.StepUntil(TilesRest, 120);
}

WatchedRoll RollAndWatch(PlayGame& game, int limit) {
    WatchedRoll roll;
    platform::GameObject& donut = game.Donut();
    const platform::Vec2 button = game.Piece("RollButton_0_5")->WorldPosition().xy();
    // Counted before the press so that an earlier try's GAME_START is not matched below.
    const std::size_t before = game.StatusLines().size();
    game.runner().PressWorld(button, platform::PointerInput::Press);
    for (int frame = 0; frame < limit; ++frame) {
        game.Step(1);
        if (frame == 0) game.runner().PressWorld(button, platform::PointerInput::Release);
        roll.path.push_back(donut.WorldPosition().xy());
        // The frame that ends the try is already in the path.
        if (PlayGame::Status() != GSE::GAME_START) break;
    }
    const auto lines = game.StatusLines();
    // With GAME_START as the last line, no status follows and `end` stays empty.
    for (std::size_t i = before; i + 1 < lines.size(); ++i)
        if (lines[i] == "GAME_START") roll.end = lines[i + 1];
    return roll;
}

std::string LayoutOf(PlayGame& game) {
    BlockMovingScript& board = game.Board();
    std::ostringstream out;
    for (int l = 0; l < board.mSdLine; ++l)
        for (int c = 0; c < board.mSdColumn; ++c) {
            platform::GameObject& tile = game.Tile(l, c);
            out << TemplateOf(tile);
            // A board child turned 90 and mirrored adds "@90x-1".
            for (platform::GameObject* child : tile.Children())
                if (child->Name().find("Board") != std::string::npos)
                    out << '@' << child->LocalRotation() << 'x' << child->LocalScale().x;
            out << (c + 1 < board.mSdColumn ? ' ' : '\n');
        }
    return out.str();
}

}  // namespace play
