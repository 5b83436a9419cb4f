#pragma once
// donutdrop --check-levels: every level proved winnable by the real game, headless.
// donutdrop --solve-levels FILE: searches every level's winning layouts afresh and writes them.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace checker {

// Prints one line per level and "winnable: N/29"; returns 0 only when every level wins.
int RunLevelCheck(const std::string& assetsRoot, std::ostream& out);
// With no packs: the 29 levels, then every shipped pack; else only the packs named. Each
// pack gets the same line per level and "winnable: N/M"; 0 only when nothing lost.
int RunLevelCheck(const std::string& assetsRoot, const std::vector<std::string>& packs, int sample,
                  std::ostream& out);
// One pack, every `sample`-th level from the first.
int CheckPack(const std::string& path, int sample, std::ostream& out);
// Searches every winning layout of every level, `jobs` levels at once, and writes them with
// each level's winning taps and fewest slides. Returns 0 when every level found a robust win
// and the file was written.
int RunLevelSolve(const std::string& assetsRoot, const std::string& path, int jobs, std::ostream& out);
// The fewest slides a pack's level may need and still belong to it (a weekday's daily pool).
struct SlideRange {
    int min = 1, max = 99;
};
// The same for the levels of the packs `inputs` (one), written as a pack to `path`: a level
// that wins with fewer slides than it says, or has no robust win, is dropped. With `keep`, a
// level whose fewest slides are fewer than it says but lie in the range is kept, marked with
// them, its budget cut to the fewest plus one as a generated level's is.
int RunPackSolve(const std::string& assetsRoot, const std::vector<std::string>& inputs, const std::string& path,
                 int jobs, std::optional<SlideRange> keep, std::ostream& out);

// The number of levels in the table, made by one game (the table lives in the game).
int LevelCount();

// Sanitizer builds run ten times slower: they prove each level under fewer perturbations.
bool LightChecks();

}  // namespace checker
