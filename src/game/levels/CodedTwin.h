#pragma once
// A level from a code that is one of the game's own levels or a pack's, laid out the same
// (board, donut, basket, budget and scramble): rolls depend on the layout alone, so that
// level's proved wins are the coded level's wins too, and its hints can steer toward them.
// A code carries the three-star mark but not the wins; this is where they come back.

// The table index of the level laid out as the one at `codedIndex`, or -1 when no other level
// of the table is.
int CodedTwinOf(int codedIndex);
