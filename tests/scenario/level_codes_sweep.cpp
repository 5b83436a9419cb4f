// Every shipped level, the 29 and every pack's, played from its level code: the code's board
// is the shipped one, and the shipped winning taps win it in the real game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LevelCodeCommand.h"
#include "model/levels/LevelCode.h"
#include "model/levels/LevelPack.h"
#include "model/levels/ShippedPacks.h"
#include "model/levels/Solutions.h"
#include "scenario/support/PlayKit.h"

namespace {

using play::PlayGame;
using play::PlayOptions;

struct Shipped {
    std::string which;  // as --level-code takes it
    std::vector<tapboard::Tap> taps;
};

std::vector<Shipped> EveryShippedLevel() {
    std::vector<Shipped> levels;
    const tapboard::Solutions solutions = tapboard::ReadSolutions(tapboard::SolutionsPath(DONUT_SOURCE_ASSETS));
    for (const auto& [index, solution] : solutions) levels.push_back({std::to_string(index + 1), solution.taps});
    for (const levelpack::ShippedPack& pack : levelpack::kShipped) {
        const levelpack::LevelPack read = levelpack::ReadPack(std::string(DONUT_SOURCE_ASSETS) + "/" + pack.file);
        for (std::size_t n = 0; n < read.levels.size(); ++n)
            levels.push_back({std::string(pack.key) + ":" + std::to_string(n + 1), read.levels[n].solution});
    }
    return levels;
}

TEST(LevelCodes, EveryShippedLevelIsWonFromItsCode) {
    const std::vector<Shipped> levels = EveryShippedLevel();
    ASSERT_GT(levels.size(), 29u + 300u);
    for (const Shipped& shipped : levels) {
        SCOPED_TRACE(shipped.which);
        const std::string code = model::EncodeLevel(ShippedLevel(DONUT_SOURCE_ASSETS, shipped.which));
        // Every level cleared: no tutorial, the packs open.
        PlayGame game(PlayOptions{.completeScene = 28, .scramble = true, .levelCode = code});
        ASSERT_TRUE(game.WaitForPuzzle(60 * 60));
        for (auto [line, column] : shipped.taps) {
            game.Tap(game.Tile(line, column).WorldPosition().xy());
            game.Step(play::kSlideFrames);
        }
        PlayGame::Roll();
        EXPECT_GE(game.StepUntil([&] { return game.log().Contains("Complete."); }, 60 * 30), 0);
    }
}

}  // namespace
