#pragma once
// What differs between the game running as a desktop process and inside a browser page: who
// drives the frames, where log lines show, when a written file is safe, and how a page's
// scripts reach into the running game. Everything else is the same program.
#include <functional>
#include <string>

namespace platform {

// Whether this build runs inside a browser page.
bool InBrowserPage();

// Whether the program's arguments came from a link: a page's address, which anyone may write,
// unless the page's own script says the address is the developer's (a test server's page). False
// on the desktop, whose arguments come from whoever started the program.
bool ArgumentsFromLink();

enum class LoopStep {
    Busy,  // call again at once
    Idle,  // nothing was due: a desktop loop may rest a moment
    Done,  // the loop ends
};

// Calls `frame` over and over until it answers Done. On the desktop this returns after Done.
// In a page the browser calls `frame` once per display refresh and this call never returns:
// leaving it unwinds main, so whatever `frame` uses must live on the heap, not in main.
void RunMainLoop(std::function<LoopStep()> frame);

// Puts the host's own touch handlers in place of SDL's, once the window exists: a page's, which
// tell a touch the browser cancelled (a system gesture took it) from one lifted, where SDL's
// report both as lifted and ask the browser to cancel the cancel, which it refuses with a
// console error. Their finger events are SDL's; SDL then makes no mouse events of touches.
// Returns whether it did: false on the desktop, where SDL's handlers stay.
bool TakeOverTouches();
// Whether the browser cancelled the touch whose finger-up event this is; asked once per event.
bool TouchWasCancelled(long long fingerId);

// Shows one log line where the host shows them: standard error, or the browser's console.
void WriteConsoleLine(bool error, const std::string& line);

// Called after a file was committed; returns once the host has been asked to keep it. A page's
// files live in memory and reach the browser's storage only through this; the desktop's
// files are already on disk.
void PersistFiles();

// Whether the files handed over by PersistFiles() are being kept: false while a page's
// storage is unavailable or refusing writes (the page keeps trying). Always true on the
// desktop, whose files are written straight to disk.
bool FilesKept();

// A named text query a page's scripts may call (`dumpScene` for the browser tests); the last
// one set under a name holds. Unused on the desktop.
void SetPageHook(const std::string& name, std::function<std::string()> hook);

// Hands a text with a link to the player's device to pass on: the system share sheet in a
// phone's browser when it has one, else the clipboard (the desktop's through SDL). The desktop
// copies `text`, which names the link itself; a page shares `text` and `url`, a `url` relative
// to the page made whole in both (where `text` holds it as given). False when
// nothing took it (no clipboard: a headless run). The last text handed over is kept in
// LastSharedText() either way, for the game's tests.
bool ShareText(const std::string& text, const std::string& url);
const std::string& LastSharedText();

}  // namespace platform
