/*
 * Forks a child whose standard error feeds a pipe, then reads that pipe to its end, taking the
 * monotonic time when the marker first shows up. The child is reaped only after that, so a call
 * lasts at least until it exits. A failed pipe or fork returns early with the reason in
 * lastOutput.
 */
#include "LaunchTimer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace launch_timer {

static double MonotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Launch TimeLaunch(const std::vector<std::string>& argv, const std::string& marker) {
    Launch launch;
    if (argv.empty()) return launch;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) {
        launch.lastOutput = std::string("pipe: ") + std::strerror(errno);
        return launch;
    }
    const double start = MonotonicSeconds();
    const pid_t child = fork();
    if (child < 0) {
        launch.lastOutput = std::string("fork: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return launch;
    }
    if (child == 0) {
        dup2(fds[1], STDERR_FILENO);
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        // execv returns only on failure; the message below then goes down the pipe into
        // lastOutput, with exit status 127.
        execv(args[0], args.data());
        std::fprintf(stderr, "cannot start %s: %s\n", args[0], std::strerror(errno));
        _exit(127);
    }
    // With this write end still open in the parent, read would never report end of file.
    close(fds[1]);
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // Later output is read and dropped so the child can't block on a full pipe.
        if (launch.milliseconds >= 0) continue;
        pending.append(buffer, static_cast<std::size_t>(n));
        // Searching the gathered text, not just this chunk, finds a marker split across two reads.
        if (pending.find(marker) != std::string::npos) {
            launch.milliseconds = (MonotonicSeconds() - start) * 1000.0;
            continue;
        }
        // Only the unfinished last line can still grow into the marker; the last few lines
        // are kept to show what went wrong when it never comes.
        if (pending.size() > 8192) pending.erase(0, pending.size() - 4096);
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit code and gives -1.
    launch.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    launch.lastOutput = pending;
    return launch;
}

}  // namespace launch_timer
