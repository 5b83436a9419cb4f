#pragma once
// The game's level table, built quietly, and the shipped solutions file, for the tests that
// search the levels on the board model.
#include "game/support/GameSceneKit.h"
#include "game/levels/SceneMakeScript.h"
#include "model/levels/Solutions.h"
#include "platform/Log.h"

namespace stored_levels {

inline tapboard::Solutions BuildTableAndReadSolutions() {
    flowtest::ResetGameStatics();
    platform::Log::SetStderr(false);
    SceneMakeScript maker;
    maker.MakeSceneData();
    return tapboard::ReadSolutions(tapboard::SolutionsPath(DONUT_SOURCE_ASSETS));
}

inline void ForgetTable() {
    flowtest::ResetGameStatics();
    platform::Log::SetStderr(true);
}

}  // namespace stored_levels
