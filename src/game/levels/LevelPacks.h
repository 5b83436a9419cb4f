#pragma once
// The level packs the game ships beside its own levels (assets/packs): Easy, Medium and Hard.
// They are read on first need, once a game, and their levels then join the level table after
// every other level, so a pack level is built, scrambled, played and hinted as the table's own
// levels are; the winning taps each level carries steer the hints toward its proved layout.
// A pack that cannot be read is named in the log and left out.
#include <cstddef>
#include <string>
#include <vector>

#include "model/board/TapBoard.h"
#include "model/levels/KnownWins.h"
#include "model/levels/ShippedPacks.h"

class LevelPacks {
public:
    static constexpr int kPacks = levelpack::kShippedPacks;

    // The name the store's keys use ("Easy"), the file under the assets, the names shown (the
    // ui picks the one in the player's language).
    using Shipped = levelpack::ShippedPack;
    static const Shipped& Info(int pack);
    // The pack whose key is `key`, or -1.
    static int PackNamed(const std::string& key);

    // How many levels the pack has (read on first need); 0 when it could not be read.
    static int Size(int pack);
    // The level table's index of the pack's level `number` (0 for its first), putting the
    // packs' levels in the table if they are not there yet; -1 outside the pack.
    static int TableIndex(int pack, int number);
    // The pack that table index `level` belongs to, or -1 for every other level.
    static int PackOf(int level);
    // The level's number in its pack, 0 for the first; -1 for a level of no pack.
    static int NumberOf(int level);
    // How many levels the table holds before the packs' levels (all of them while the packs'
    // levels are not in it).
    static std::size_t LevelsBeforeThePacks();
    // The winning taps from the scrambled start of a pack level; null for any other level.
    static const std::vector<tapboard::Tap>* WinningTaps(int level);
    // Every winning layout the pack lists for the level; null for a level of no pack.
    static const tapboard::KnownWins* KnownWinsOf(int level);

    // Puts the packs' levels in the level table now if they are not there yet.
    static void PutInTable();
    // The level table was built afresh: the packs' levels go back in on their next need.
    static void TableRebuilt();
    // Forgets what was read: the next game reads the files again.
    static void ResetStatics();
};
