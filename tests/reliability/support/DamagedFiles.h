#pragma once
// Damaged copies of the files the game reads, and what the game must do with each: every
// file missing, empty, cut in half and filled with garbage, tried on the roads that read it
// (a level in play, the video offer with no life left, the final screen). The game must
// neither crash nor hang. When it stops, it stops with a non-zero exit and names the file (a
// damaged scene or template always stops it); when it goes on, either it plays exactly as with
// the sound file (the file was not needed on this road), or its log names the file it had
// trouble with: never a silently different game.
//
// The same cases run two ways: with the real binary on a copy of the assets (--assets), and
// in-process through the same start-up the binary uses, one process for many files.
#include <cstdint>
#include <string>
#include <vector>

namespace reliability {

constexpr const char* kSettingsFile = "settings.sqlite";

enum class Damage { Missing, Empty, Truncated, Garbage };
extern const Damage kDamages[4];
const char* DamageName(Damage d);

// Every file under the assets folder, relative to it, and the settings file first.
std::vector<std::string> FilesTheGameReads();

// A copy of the assets made of links to the real files: cheap, and the file to damage is
// replaced, never written through.
void LinkAssets(const std::string& to);
// Replaces the file (or its link) with a damaged one.
void Spoil(const std::string& path, Damage damage, std::uint64_t seed);

// Where the game is when it starts: each road reads other templates and sprites.
struct Road {
    const char* name;
    int completeScene;
    int lives;
};
extern const std::vector<Road> kRoads;
// A settings file as a player's would be at the start of that road.
void MakeSettings(const std::string& path, const Road& road);

struct Outcome {
    bool crashed = false;
    bool hung = false;
    int exitCode = 0;
    int signal = 0;
    std::string log;  // with the run's folders written as <here>
};

// One headless game of 120 frames on `assets` and `settings`, drawing the last frame when
// `draw` (the only time sprites and fonts are read headless). `folder` is the run's own.
using GameRun = Outcome (*)(const std::string& assets, const std::string& settings, const std::string& folder,
                            bool draw);

// The real binary, in a child process that is killed when it hangs.
Outcome RunBinary(const std::string& assets, const std::string& settings, const std::string& folder, bool draw);
// The same in another language, with fontconfig shown only the fonts this file lists.
Outcome RunBinaryWithFonts(const std::string& assets, const std::string& settings, const std::string& folder,
                           const std::string& language, const std::string& fonts);
// The same start-up and frames in this process.
Outcome RunInProcess(const std::string& assets, const std::string& settings, const std::string& folder, bool draw);

// Every damage of `file` (relative to the assets, or kSettingsFile) on each road that reads
// it, played by `run` and judged against the intact game on the same road.
void CheckDamagedFile(const std::string& file, GameRun run);

}  // namespace reliability
