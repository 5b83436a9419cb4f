#pragma once
// Times a program from its launch to a line of its standard error: the wall-clock time from
// just before the fork and exec to the moment a line holding the marker arrives on a pipe.
// The program is then left to finish by itself; its standard output goes to /dev/null.
#include <string>
#include <vector>

namespace launch_timer {

struct Launch {
    double milliseconds = -1;  // negative: the marker never came
    int exitStatus = -1;
    std::string lastOutput;    // what the program wrote last, to tell why the marker never came
};

Launch TimeLaunch(const std::vector<std::string>& argv, const std::string& marker);

}  // namespace launch_timer
