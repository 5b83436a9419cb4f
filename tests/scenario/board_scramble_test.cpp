// Every level through the real game: the scrambler replays the level's taps on the laid-out
// board, and the result must match the plain board model's replay of the same taps: the same
// tile in every cell, turned and mirrored the same, standing at its cell's centre, with the
// same count of each kind as the solved board.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "app/GameRunner.h"
#include "game/GameStatics.h"
#include "game/board/BlockMovingScript.h"
#include "game/support/level_board_model.h"
#include "game/flow/StatusControlScript.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "scenario/support/PlayKit.h"
#include "support/TestGame.h"

namespace {

using SCS = StatusControlScript;
using play::TemplateOf;  // the template a tile was made from


float Normalized(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d > 359.99f) d = 0;
    return d;
}

class BoardScrambleTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ResetGameStatics(); }
    void TearDown() override { ResetGameStatics(); }
};

TEST_P(BoardScrambleTest, TheRealScrambleMatchesThePlainModel) {
    const int level = GetParam();
    testing_support::TestGame played(testing_support::TestGameBuilder().Seed([level](platform::SettingsStore& store) {
        store.SetInt("CompleteScene", level - 1);
        store.SetInt("RemainLife", 6);
    }));
    GameRunner& game = played.Runner();

    for (int i = 0; i < 2000 && SCS::sGameStatus != SCS::MADE_PUZZLE; ++i) game.Step(1);
    ASSERT_EQ(SCS::sGameStatus, SCS::MADE_PUZZLE);
    ASSERT_EQ(SCS::sCurrentSceneNumber, level);
    ASSERT_EQ(SCS::sMoveCounter, SceneMakeScript::sMoveCounter[level]);  // scramble slides are free

    board_model::PlainBoard model = board_model::LevelBoard(level);
    board_model::ReplayLevel(model, level);

    auto* bms = game.engine().GetScene().Find("GameController")->GetBehaviour<BlockMovingScript>();
    ASSERT_NE(bms, nullptr);
    ASSERT_EQ(bms->mSdLine, model.Lines());
    ASSERT_EQ(bms->mSdColumn, model.Columns());
    EXPECT_EQ(std::make_pair(bms->mSpaceLine, bms->mSpaceColumn), model.Empty());

    const auto& solved = SceneMakeScript::sSceneArray[level].blockArray;
    const float s = 4.0f / static_cast<float>(model.Columns());
    std::map<std::string, int> solvedKinds, scrambledKinds;
    for (int l = 0; l < model.Lines(); ++l) {
        for (int c = 0; c < model.Columns(); ++c) {
            SCOPED_TRACE("cell (" + std::to_string(l) + "," + std::to_string(c) + ")");
            const board_model::Cell& expected = model.At(l, c);
            const auto& entry = *bms->allocateDatas[l][c];
            platform::GameObject* tile = entry.blockObject.get();
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(std::make_pair(entry.line, entry.column), expected.home);
            EXPECT_EQ(TemplateOf(*tile),
                      SceneMakeScript::GetBlockName(static_cast<SceneMakeScript::BN>(expected.kind)));
            ++scrambledKinds[TemplateOf(*tile)];
            ++solvedKinds[SceneMakeScript::GetBlockName(solved.at(l, c).kind)];

            // The tile stands at its cell's centre: the motion agrees with the grid.
            const platform::Vec3 at = tile->WorldPosition();
            EXPECT_NEAR(at.x, ((c - model.Columns() * 0.5f) + 0.5f) * s, 1e-4f);
            EXPECT_NEAR(at.y, 2.0f - (l + 0.5f) * s, 1e-4f);

            const float angle = solved.at(expected.home.first, expected.home.second).angle;
            for (platform::GameObject* child : tile->Children()) {
                if (child->Name().find("Board") == std::string::npos) continue;
                EXPECT_NEAR(Normalized(child->LocalRotation()), Normalized(angle - 90.0f * expected.quarterTurns), 1e-3f);
                EXPECT_EQ(child->LocalScale().x < 0, expected.mirrored);
            }
        }
    }
    EXPECT_EQ(scrambledKinds, solvedKinds);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BoardScrambleTest, ::testing::Range(0, 29),
                         [](const auto& info) { return "Level" + std::to_string(info.param + 1); });

}  // namespace
