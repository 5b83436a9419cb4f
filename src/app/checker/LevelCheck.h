#pragma once
// donutdrop --check-levels: every level proved winnable by the real game, headless.
// donutdrop --solve-levels FILE: searches every level afresh and writes the tap sequences.
#include <iosfwd>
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
// Returns 0 when every level found a robust win and the file was written.
int RunLevelSolve(const std::string& assetsRoot, const std::string& path, std::ostream& out);

// Sanitizer builds run ten times slower: they prove each level under fewer perturbations.
bool LightChecks();

}  // namespace checker
