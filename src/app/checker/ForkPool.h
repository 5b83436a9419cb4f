#pragma once
// Runs independent pieces of checker work in child processes, a few at a time: the game keeps
// its state in process-wide fields, so one process plays one try at a time, and a search of
// many levels spreads over cores this way. Each piece returns a text, handed to the parent.
#include <functional>
#include <string>

namespace checker {

// Calls `work(i)` for i from 0 to count - 1, at most `jobs` at once (with jobs 1, in this
// process), and `done(i, text)` in this process as each finishes, in order of finishing.
// A child that dies hands over an empty text.
void RunPieces(int count, int jobs, const std::function<std::string(int)>& work,
               const std::function<void(int, const std::string&)>& done);

}  // namespace checker
