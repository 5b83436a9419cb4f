#pragma once
// A level of the level table as one value of the model (model/levels/Level.h): its table
// entry, its pack and number, its winning taps and three-star mark. The scene builder looks
// the level it lays out up once; the records, the hints and the labels take it from there.
#include "model/levels/Level.h"

class LevelLookup {
public:
    // The level at table index `index`; one the table does not hold comes back with
    // `inTable` false. The game's own levels take their winning taps and marks from the
    // stored solutions (a level's entry read once a process, when first looked up); a pack's
    // levels carry their own; a level from a code takes those of the level it was made from,
    // when the table holds it (CodedTwin), or those of the player's own level it is, proved
    // on this device (OwnLevelWins).
    static model::Level At(int index);
    // The same without what wins it (no stored solutions read): enough for its boards.
    static model::Level TableEntry(int index);
    // The level being built or played (`sCurrentSceneNumber`): the one the scene builder
    // looked up, or looked up now when the number has moved since.
    static const model::Level& Current();
    // Looks level `index` up as the one being built or played.
    static void LookUpCurrent(int index);
    // The level table was built afresh: the next Current looks the level up again.
    static void ResetStatics();
};
