// The level table of the game's 29 levels, built from their sheets (model/levels/LevelSheets),
// whose boards are written line by line in the tile codes:
//   SP empty   NO plain   MF/MR/ML mid slope flat/right/left   LF low flat slope
//   WI/WO warp in/out   BH black hole   RMF/RLF turning mid/low flat   FMR mirroring mid right
//   TR/TL triangle right/left   FT mirroring triangle   RT turning triangle
// ":deg" turns the tile's board parts counter-clockwise; "[...]" fixes the tile to its cell.
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game/flow/StatusControlScript.h"
#include "game/levels/CodedLevels.h"
#include "game/levels/ExtraLevels.h"
#include "game/levels/LevelLookup.h"
#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"
#include "model/levels/CellCode.h"
#include "model/levels/LevelSheets.h"
#include "platform/Log.h"

namespace {

using model::LevelSheet;
using model::Sheets;

// One written cell, "MF", "MF:90" or "[MF:90]".
SceneMakeScript::BlockCell ReadCell(const std::string& word, int level) {
    if (auto cell = ParseCellCode(word)) return SceneMakeScript::BlockCell{*cell, {}};
    platform::Log::Error("level " + std::to_string(level + 1) + ": unknown tile code " + word);
    return {};
}

// Splits on runs of whitespace, so spaces used to line up the columns do not add cells.
std::vector<std::string> Words(const char* line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

void SceneMakeScript::ResetStatics() {
    sSceneArray = {};
    sDonutsPosion = {};
    sBusketPosion = {};
    sMoveCounter = {};
    sPuzzleClickPosition = {};
    sFingerDiff = {};
    sFingerVector1 = {};
    sFingerVector2 = {};
}

void SceneMakeScript::MakeSceneData() {
    const auto& sheets = Sheets();
    // A second build must not count the appended levels as built-in ones.
    const auto levels = std::min(static_cast<std::size_t>(mSceneNumber), sheets.size());
    sSceneArray.assign(levels, SceneData{});
    sDonutsPosion.assign(levels, 0);
    sBusketPosion.assign(levels, 0);
    sMoveCounter.assign(levels, 0);
    sPuzzleClickPosition.assign(levels, PuzzleData{});

    for (std::size_t n = 0; n < levels && n < sheets.size(); ++n) {
        const LevelSheet& sheet = sheets[n];
        const int lines = static_cast<int>(sheet.lines.size());
        const int columns = lines > 0 ? static_cast<int>(Words(sheet.lines[0]).size()) : 0;
        Grid<BlockCell> grid(lines, columns);
        for (int y = 0; y < lines; ++y) {
            auto words = Words(sheet.lines[y]);
            if (static_cast<int>(words.size()) != columns)
                platform::Log::Error("level " + std::to_string(n + 1) + ": line " + std::to_string(y) +
                                     " is not " + std::to_string(columns) + " cells wide");
            for (int x = 0; x < columns && x < static_cast<int>(words.size()); ++x)
                grid.at(y, x) = ReadCell(words[x], static_cast<int>(n));
        }
        sSceneArray[n].blockArray = grid;
        sDonutsPosion[n] = sheet.donut;
        sBusketPosion[n] = sheet.basket;
        sMoveCounter[n] = sheet.moves;
        sPuzzleClickPosition[n].puzzleArray.assign(sheet.taps.begin(), sheet.taps.end());
    }

    for (const TableLevel& extra : gExtraLevels) PutLevelInTable(sSceneArray.size(), extra);
    mSceneNumber = static_cast<std::int32_t>(sSceneArray.size());
    // The level packs' levels come after these, put in when a pack is first needed.
    LevelPacks::TableRebuilt();
    LevelLookup::ResetStatics();
    // A level from a code or a day's daily puzzle goes in after them.
    CodedLevels::TableBuilt();

    StatusControlScript::SetGameStatus(StatusControlScript::SCENE_META_DATA_MADE);
}
