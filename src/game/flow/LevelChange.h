#pragma once
// Leaving the level on screen for another one the player chose (from the level select or the
// daily puzzle's calendar): only while its puzzle waits for the player, or from the final
// screen; not while it is built, rolled or ending, nor while no life is left. Leaving before
// the roll costs nothing (undo could bring the puzzle back to its start as well).
namespace level_change {

bool CanLeave();
// Erases the level's pieces and lets the next build lay out the level due (LevelRecords).
void Leave();

}  // namespace level_change
