#pragma once
// --level-code: the level code of one of the shipped levels, printed for sharing.
#include <ostream>
#include <string>

#include "model/levels/LevelCode.h"

// `which` is the game's level number from 1 ("12") or a pack's key and level number ("Easy:5",
// any case); writes the code and a newline to `out`. Throws std::invalid_argument naming what
// is wrong with `which`, std::runtime_error when the level's files cannot be read.
void PrintLevelCode(const std::string& assets, const std::string& which, std::ostream& out);
// The shipped level `which` names, with its three-star mark.
model::CodedLevel ShippedLevel(const std::string& assets, const std::string& which);
