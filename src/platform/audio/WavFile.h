#pragma once
// Reads how long a RIFF/WAVE file plays, from its header chunks alone. Built to survive any
// file: every size field is checked against the file's real length before it is used.
#include <string>

namespace platform {

struct WavLength {
    double seconds = 0;   // 0 when the file cannot be used
    std::string problem;  // empty when the file is sound; otherwise what is wrong, for the log
};

// A data chunk that is shorter than its header says (a file cut off while it was written)
// still plays as far as it goes, as the mixer plays it; `problem` says so.
WavLength ReadWavLength(const std::string& path);

}  // namespace platform
