#pragma once
// Finds a winning layout for a level and the taps that reach it from the scrambled start.
// The solved board comes first; when it loses, the turning tiles are set one at a time, each
// only once the donut has come near it in a real try, fewest taps first.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/checker/RealTry.h"
#include "model/levels/Solutions.h"

namespace checker {

// The changes a solution must survive: the donut's start and every friction.
std::vector<Perturbation> RobustnessSet(bool light);

struct RobustResult {
    int held = 0;
    int total = 0;
    std::string firstLoss;  // the perturbation that lost first, if any
};
RobustResult CheckRobust(int level, const std::vector<tapboard::Tap>& taps, const std::vector<Perturbation>& set);

struct SearchReport {
    std::optional<tapboard::Solution> solution;
    int tries = 0;
    std::string note;  // what the best losing try did, when nothing won
};

// `log` hears one line per notable step.
SearchReport SearchLevel(int level, int maxTries, const std::vector<Perturbation>& robustness,
                         const std::function<void(const std::string&)>& log = {});

}  // namespace checker
