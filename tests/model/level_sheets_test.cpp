// The game's level sheets as data: 29 rectangular boards in known cell codes, each with one
// empty cell, columns on the board and a scramble that leaves the solved look.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/board/TapBoard.h"
#include "model/levels/CellCode.h"
#include "model/levels/Grid.h"
#include "model/levels/LevelSheets.h"

namespace {

// Splitting on runs of whitespace lets a sheet pad its codes to line up in columns; a blank line
// gives no words.
std::vector<std::string> SheetWords(const char* line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TEST(LevelSheets, TwentyNineBoardsInKnownCodesWithOneEmptyCell) {
    const auto& sheets = model::Sheets();
    ASSERT_EQ(sheets.size(), 29u);
    for (std::size_t n = 0; n < sheets.size(); ++n) {
        const model::LevelSheet& sheet = sheets[n];
        const int lines = static_cast<int>(sheet.lines.size());
        // Checked before lines[0] is read for the column count, so a sheet with no lines stops
        // here.
        ASSERT_GE(lines, 3) << "level " << n + 1;
        const int columns = static_cast<int>(SheetWords(sheet.lines[0]).size());
        Grid<model::Cell> board(lines, columns);
        int empties = 0;
        for (int l = 0; l < lines; ++l) {
            const auto words = SheetWords(sheet.lines[l]);
            // The grid is sized from the first line alone, so a longer line would write past its
            // columns; the assert ends the test before that.
            ASSERT_EQ(static_cast<int>(words.size()), columns) << "level " << n + 1 << " line " << l;
            for (int c = 0; c < columns; ++c) {
                auto cell = ParseCellCode(words[c]);
                // An unknown code gives no cell, so this has to stop the test before the cell is
                // dereferenced below.
                ASSERT_TRUE(cell) << "level " << n + 1 << ": " << words[c];
                if (cell->kind == model::SPACE) ++empties;
                board.at(l, c) = *cell;
            }
        }
        EXPECT_EQ(empties, 1) << "level " << n + 1;
        // Donut and basket are zero-based columns: on a 3-column board 0 to 2 pass and 3 fails.
        EXPECT_TRUE(sheet.donut >= 0 && sheet.donut < columns) << "level " << n + 1;
        EXPECT_TRUE(sheet.basket >= 0 && sheet.basket < columns) << "level " << n + 1;
        EXPECT_GT(sheet.moves, 0) << "level " << n + 1;
        const tapboard::TapBoard solved = tapboard::TapBoard::Solved(board);
        // Scramble changes the board in place, so it runs on a copy and the solved board stays to
        // compare with.
        tapboard::TapBoard start = solved;
        start.Scramble(sheet.taps, sheet.moves);
        EXPECT_NE(start.Looks(), solved.Looks()) << "level " << n + 1;
    }
}

}  // namespace
