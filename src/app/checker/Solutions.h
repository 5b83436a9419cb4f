#pragma once
// The stored winning taps, as the level checker and autoplay use them.
#include "app/checker/TapBoard.h"
#include "game/levels/Solutions.h"

namespace checker {

using tapboard::ReadSolutions;
using tapboard::Solution;
using tapboard::Solutions;
using tapboard::SolutionsPath;
using tapboard::WriteSolutions;

}  // namespace checker
