/*
 * Copies one level into the five parallel arrays of SceneMakeScript that form the level table,
 * where one index means the same level in each array.
 */
#include "game/levels/ExtraLevels.h"

#include "game/levels/SceneMakeScript.h"

void PutLevelInTable(std::size_t index, const TableLevel& level) {
    using SMS = SceneMakeScript;
    // Only sSceneArray is measured, so all five must grow together. Writing index 12 into a table
    // of 10 gives 13 entries, with 10 and 11 left at their defaults.
    if (SMS::sSceneArray.size() <= index) {
        SMS::sSceneArray.resize(index + 1);
        SMS::sDonutsPosion.resize(index + 1, 0);
        SMS::sBusketPosion.resize(index + 1, 0);
        SMS::sMoveCounter.resize(index + 1, 0);
        SMS::sPuzzleClickPosition.resize(index + 1);
    }
    Grid<SMS::BlockCell> board(level.board.Lines(), level.board.Columns());
    for (int l = 0; l < board.Lines(); ++l)
        for (int c = 0; c < board.Columns(); ++c) board.at(l, c) = SMS::BlockCell{level.board.at(l, c), {}};
    SMS::sSceneArray[index].blockArray = board;
    SMS::sDonutsPosion[index] = level.donut;
    SMS::sBusketPosion[index] = level.basket;
    SMS::sMoveCounter[index] = level.moves;
    SMS::sPuzzleClickPosition[index].puzzleArray = level.taps;
}
