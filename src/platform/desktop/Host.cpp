/*
 * Stands in for the host on a desktop: the browser page, link and touch calls give fixed answers
 * or do nothing. What does real work is the frame loop, the stderr line and sharing text by the
 * clipboard.
 */
#include "platform/Host.h"

#include <cstdio>

#include <SDL.h>

namespace platform {

bool InBrowserPage() { return false; }

bool ArgumentsFromLink() { return false; }

void RunMainLoop(std::function<LoopStep()> frame) {
    for (;;) {
        const LoopStep step = frame();
        if (step == LoopStep::Done) return;
        // An idle frame yields for a millisecond, so waiting does not spin a core.
        if (step == LoopStep::Idle) SDL_Delay(1);
    }
}

void WriteConsoleLine(bool error, const std::string& line) {
    std::fprintf(stderr, "%s%s\n", error ? "error: " : "", line.c_str());
}

bool TakeOverTouches() { return false; }

bool TouchWasCancelled(long long) { return false; }

void PersistFiles() {}

bool FilesKept() { return true; }

void SetPageHook(const std::string&, std::function<std::string()>) {}

namespace {
std::string& Shared() {
    static std::string text;
    return text;
}
}  // namespace

bool ShareText(const std::string& text, const std::string&) {
    // Kept before the clipboard is tried, so LastSharedText has it even when this returns false.
    Shared() = text;
    // The clipboard belongs to SDL's video part, which only a window starts.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

const std::string& LastSharedText() { return Shared(); }

}  // namespace platform
