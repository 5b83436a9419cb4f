#pragma once
// What the player has earned on each level beyond progress: the best stars of a win, kept in
// the store under "Stars_N" (N the level number from 1; a pack's levels keep theirs under the
// pack's own keys, see PackProgress), and the replay of a cleared level.
// A win earns 3 stars when its slides are no more than the fewest known for the level, 2
// within half of the rest of the budget, 1 otherwise, 1 at most after a hint and 2 at most after a
// roll preview. A replay
// plays by every rule of a level but never moves progress, and once won the game goes back
// to the level due: in the pack being played, if any, else among the game's own levels.
#include <cstdint>
#include <string>

#include "model/levels/Level.h"

class LevelRecords {
public:
    // The values a fresh process starts from; ResetStatics puts the fields back to them.
    struct Start {
        static constexpr std::int32_t sReplayLevel = -1;
        static constexpr bool sHintUsedThisTry = false;
        static constexpr bool sPreviewUsedThisTry = false;
        static constexpr std::int32_t sLastStars = 0;
    };
    // The cleared level being played again, or -1.
    static inline std::int32_t sReplayLevel = Start::sReplayLevel;
    // Whether the player asked for a hint in the try being played.
    static inline bool sHintUsedThisTry = Start::sHintUsedThisTry;
    // Whether the player looked at the roll preview in the try being played: 2 stars at most.
    static inline bool sPreviewUsedThisTry = Start::sPreviewUsedThisTry;
    // The stars of the latest win, 0 before any.
    static inline std::int32_t sLastStars = Start::sLastStars;
    static void ResetStatics() {
        sReplayLevel = Start::sReplayLevel;
        sHintUsedThisTry = Start::sHintUsedThisTry;
        sPreviewUsedThisTry = Start::sPreviewUsedThisTry;
        sLastStars = Start::sLastStars;
    }

    static constexpr std::int32_t MAX_STARS = 3;
    static constexpr std::int32_t MAX_STARS_AFTER_PREVIEW = 2;

    static std::string StarsKey(const model::Level& level);
    // The stars a win with `slidesUsed` slides earns on `level`.
    static std::int32_t StarsFor(const model::Level& level, std::int32_t slidesUsed, bool hinted);
    // The best stored, 0 when the level has not been won.
    static std::int32_t BestStars(const model::Level& level);
    // Called on a win: works out and keeps the stars; true when the win was a replay (then
    // progress must not move).
    static bool RecordWin(const model::Level& level, std::int32_t slidesUsed);
    // A win that was not a replay: the progress of the level's pack, or of the game's own
    // levels, moves on by one.
    static void Advance(const model::Level& level);
    // The level the next build lays out: the replay, else the one due (in the pack being
    // played, -1 once its last level is cleared; else the one after the last cleared).
    static std::int32_t LevelToBuild();
    // Whether `level` may be chosen: every cleared level and the one due.
    static bool Open(const model::Level& level);
    static bool Cleared(const model::Level& level);
};
