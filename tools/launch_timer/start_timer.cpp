// donut_start_timer: how long the windowed game takes from launch to its first frame shown.
//
//   donut_start_timer [--runs N] [--marker TEXT] -- PROGRAM ARGS...
//
// Each run starts PROGRAM and times the line holding the marker on its standard error
// ("window: first frame shown", which the window logs when it presents its first frame). Give
// the game `--frames 1` so it ends by itself. Prints each run's milliseconds, then the fastest,
// the median and the slowest.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "LaunchTimer.h"
#include "platform/text/ParseNumber.h"

namespace {

int Usage(const char* self) {
    std::fprintf(stderr, "usage: %s [--runs N] [--marker TEXT] -- PROGRAM ARGS...\n", self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    std::string marker = "window: first frame shown";
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--runs" && i + 1 < argc) {
            const auto given = platform::ParseNumber<int>(argv[++i], 1, 1000);
            if (!given) return Usage(argv[0]);
            runs = *given;
        } else if (a == "--marker" && i + 1 < argc) marker = argv[++i];
        else return Usage(argv[0]);
    }
    if (i >= argc) return Usage(argv[0]);
    const std::vector<std::string> program(argv + i, argv + argc);

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const launch_timer::Launch launch = launch_timer::TimeLaunch(program, marker);
        if (launch.milliseconds < 0) {
            std::fprintf(stderr, "no \"%s\" from %s (exit status %d); its last output:\n%s\n", marker.c_str(),
                         program[0].c_str(), launch.exitStatus, launch.lastOutput.c_str());
            return 1;
        }
        std::printf("run %d: %.1f ms\n", run + 1, launch.milliseconds);
        times.push_back(launch.milliseconds);
    }
    std::sort(times.begin(), times.end());
    std::printf("launch to first frame shown, %d runs: fastest %.1f ms, median %.1f ms, slowest %.1f ms\n", runs,
                times.front(), times[times.size() / 2], times.back());
    return 0;
}
