/*
 * Spreads numbered pieces over forked children, each of which writes its text to a file under /tmp
 * that the parent reads back. The parent tops up the running children, waits for one to end,
 * deletes its file and hands the text to `done`; `running` maps each child to its piece.
 */
#include "app/checker/ForkPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace checker {

namespace {

std::string PiecePath(pid_t parent, int piece) {
    return "/tmp/donutdrop-piece-" + std::to_string(parent) + "-" + std::to_string(piece);
}

}  // namespace

void RunPieces(int count, int jobs, const std::function<std::string(int)>& work,
               const std::function<void(int, const std::string&)>& done) {
    if (jobs <= 1) {
        for (int i = 0; i < count; ++i) done(i, work(i));
        return;
    }
    const pid_t parent = getpid();
    std::map<pid_t, int> running;
    int next = 0;
    // Output still buffered here would be copied into each child and written again by its own
    // fflush.
    std::fflush(nullptr);
    while (next < count || !running.empty()) {
        while (next < count && static_cast<int>(running.size()) < jobs) {
            const pid_t child = fork();
            if (child == 0) {
                const std::string text = work(next);
                std::ofstream(PiecePath(parent, next), std::ios::binary) << text;
                std::fflush(nullptr);
                // _exit skips the exit handlers and static destructors inherited from the parent.
                _exit(0);
            }
            if (child < 0) {  // no more processes: do it here
                done(next, work(next));
            } else {
                running[child] = next;
            }
            ++next;
        }
        if (running.empty()) continue;
        int status = 0;
        const pid_t ended = wait(&status);
        auto it = running.find(ended);
        // wait can also return -1 or a child started elsewhere in the process; neither has a piece
        // here.
        if (it == running.end()) continue;
        const int piece = it->second;
        running.erase(it);
        std::ostringstream text;
        if (std::ifstream in(PiecePath(parent, piece), std::ios::binary); in) text << in.rdbuf();
        std::remove(PiecePath(parent, piece).c_str());
        done(piece, text.str());
    }
}

}  // namespace checker
