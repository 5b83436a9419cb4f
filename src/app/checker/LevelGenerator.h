#pragma once
// donutdrop --generate-levels FILE: makes new levels and keeps only those the real game proves
// to be puzzles: the solved board wins under every perturbation the level checker uses, the
// scrambled start does not win, no turning or mirroring alone wins it, and no layout within
// fewer slides than the minimum wins, whatever the turn and mirror settings of its tiles. Each
// kept level carries every winning layout within its budget.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace checker {

struct BoardSize {
    int columns = 3;
    int lines = 3;
};

struct GenerateOptions {
    std::string path;
    int count = 10;
    std::vector<BoardSize> sizes{{3, 3}};  // taken in turn, candidate by candidate
    int minSlides = 3;
    int maxSlides = 99;
    std::uint64_t seed = 1;
    std::string name = "generated";
};

// `progress` hears the progress bar (carriage returns on a terminal). Returns 0 once `count`
// levels are written.
int RunLevelGenerate(const std::string& assetsRoot, const GenerateOptions& options, std::ostream& out,
                     std::ostream& progress, bool terminal);

// donutdrop --merge-packs OUT IN...: the levels of every IN, each board once, ordered by
// difficulty, written to OUT under `name`.
int RunPackMerge(const std::string& out, const std::vector<std::string>& inputs, const std::string& name,
                 int minSlides, int maxSlides, std::ostream& log);

}  // namespace checker
