#pragma once
// Where the player stands in the level packs, kept in the store beside the progress of the
// game's own levels, which keeps its meaning ("CompleteScene" moves only with them):
//   "PackPlaying"         the pack being played, by its key ("Easy"); "" for the game's levels
//   "PackLevel.<pack>"    how many of the pack's levels are cleared, from its first, in order
//   "PackStars.<pack>_N"  the best stars won on the pack's level N (N from 1)
// The packs open once the game's own levels are all cleared.
#include <cstdint>
#include <string>

class PackProgress {
public:
    struct Start {
        // Not read from the store yet.
        static constexpr std::int32_t sPlaying = -10;
    };
    // The pack being played, -1 for the game's own levels; Start::sPlaying until read from the store.
    static inline std::int32_t sPlaying = Start::sPlaying;

    // The pack being played, or -1; a stored pack that cannot be read counts as none.
    static std::int32_t Playing();
    // Plays `pack` from now on (-1: the game's own levels), and saves it.
    static void Play(std::int32_t pack);
    // How many of the pack's levels are cleared (0 to its size).
    static std::int32_t Cleared(std::int32_t pack);
    // The pack's level `won` (from 0) was won: one more cleared, counted from the store.
    static void ClearOneMore(std::int32_t pack, std::int32_t won);
    // Whether the player may play the pack: the game's own levels are all cleared, or the
    // player has already cleared some of it.
    static bool Open(std::int32_t pack);

    static std::string ClearedKey(std::int32_t pack);
    static std::string StarsKey(std::int32_t pack, std::int32_t number);

    // The store was wiped: read it again on the next question.
    static void Forget() { sPlaying = Start::sPlaying; }
    // Back to a fresh process's state.
    static void ResetStatics() { Forget(); }
};
