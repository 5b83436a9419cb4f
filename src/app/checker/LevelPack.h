#pragma once
// Level packs, as the level checker, the generator and autoplay use them.
#include "app/checker/TapBoard.h"
#include "game/levels/LevelPack.h"

namespace checker {

using levelpack::LevelPack;
using levelpack::PackLevel;
using levelpack::ReadPack;
using levelpack::ShippedPackPaths;
using levelpack::ToTableLevel;
using levelpack::WritePack;

}  // namespace checker
