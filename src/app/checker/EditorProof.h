#pragma once
// The level editor's proof, as the level checker and the generator prove a level, in the
// real game: the solved board wins as laid out and in every perturbed try; a scramble is made
// whose start does not win and which no turns or mirrors alone win; the fewest slides that win
// are found by trying every layout with fewer slides than the solved board needs. Each real
// try is played a slice at a time (NestedTry), so a frame's share of the proof stays short.
#include <functional>

#include "game/editor/LevelProver.h"

namespace platform { class Engine; }

namespace checker {

// The proofs run on games whose content comes from `assetsRoot`; `rehost` is called after each
// try's game has started (see NestedTry).
LevelProver MakeEditorProver(platform::Engine& host, std::string assetsRoot, std::function<void()> rehost);

}  // namespace checker
