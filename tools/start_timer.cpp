// donut_start_timer: how long the windowed game takes from launch to its first frame shown.
//
//   donut_start_timer [--runs N] [--marker TEXT] -- PROGRAM ARGS...
//
// Each run takes the time, starts PROGRAM (fork and exec) with its standard error on a pipe,
// and takes the time again when a line holding the marker arrives ("window: first frame
// shown", which the window logs when it presents its first frame). The program is then left
// to finish by itself (give the game `--frames 1`); its output is kept out of the way.
// Prints each run's milliseconds, then the fastest, the median and the slowest.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One launch: the milliseconds to the marker, or a negative number when it never came.
double TimeOneLaunch(const std::vector<char*>& argv, const std::string& marker) {
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        return -1;
    }
    const double start = Now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return -1;
    }
    if (child == 0) {
        dup2(fds[1], STDERR_FILENO);
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execv(argv[0], argv.data());
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    close(fds[1]);
    double found = -1;
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (found >= 0) continue;
        pending.append(buffer, static_cast<std::size_t>(n));
        if (pending.find(marker) != std::string::npos) found = (Now() - start) * 1000.0;
        // Only the unfinished last line needs keeping.
        if (const auto end = pending.rfind('\n'); end != std::string::npos && found < 0) pending.erase(0, end + 1);
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (found < 0) {
        std::fprintf(stderr, "no \"%s\" from %s (exit status %d); its last output: %s\n", marker.c_str(), argv[0],
                     WIFEXITED(status) ? WEXITSTATUS(status) : -1, pending.c_str());
    }
    return found;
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
        if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--marker" && i + 1 < argc) marker = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--marker TEXT] -- PROGRAM ARGS...\n", argv[0]);
            return 2;
        }
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: %s [--runs N] [--marker TEXT] -- PROGRAM ARGS...\n", argv[0]);
        return 2;
    }
    std::vector<char*> program(argv + i, argv + argc);
    program.push_back(nullptr);

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double ms = TimeOneLaunch(program, marker);
        if (ms < 0) return 1;
        std::printf("run %d: %.1f ms\n", run + 1, ms);
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("launch to first frame shown, %d runs: fastest %.1f ms, median %.1f ms, slowest %.1f ms\n", runs,
                times.front(), times[times.size() / 2], times.back());
    return 0;
}
