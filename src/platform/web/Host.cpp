#include "platform/Host.h"
#include "platform/settings/SqliteSettings.h"

#include <map>
#include <memory>

#include <emscripten.h>

namespace platform {

namespace {

std::map<std::string, std::function<std::string()>>& PageHooks() {
    static auto* hooks = new std::map<std::string, std::function<std::string()>>();
    return *hooks;
}

void CallFrame(void* frame) {
    if ((*static_cast<std::function<LoopStep()>*>(frame))() == LoopStep::Done) emscripten_cancel_main_loop();
}

}  // namespace

bool InBrowserPage() { return true; }

bool ArgumentsFromLink() {
    // From a link unless the page said otherwise: a page that says nothing is the player's.
    return EM_ASM_INT({ return Module.argumentsFromLink === false ? 0 : 1; }) != 0;
}

void RunMainLoop(std::function<LoopStep()> frame) {
    // Outlives main: the browser keeps calling it after main has unwound.
    auto* kept = new std::function<LoopStep()>(std::move(frame));
    emscripten_set_main_loop_arg(CallFrame, kept, 0, /*simulate_infinite_loop=*/1);
}

void WriteConsoleLine(bool error, const std::string& line) {
    // Errors as console errors, the rest as plain lines, so a page's console tells them apart.
    emscripten_log(EM_LOG_CONSOLE | (error ? EM_LOG_ERROR : 0), "%s%s", error ? "error: " : "", line.c_str());
}

void PersistFiles() {
    // The page's script copies the files to IndexedDB in a transaction of their own; the
    // browser runs one begun while another is under way after it, so the last commit lands last.
    EM_ASM({ if (Module.persistFiles) Module.persistFiles(); });
}

bool FilesKept() {
    return EM_ASM_INT({ return Module.userDataKept ? (Module.userDataKept() ? 1 : 0) : 1; }) != 0;
}

void SetPageHook(const std::string& name, std::function<std::string()> hook) { PageHooks()[name] = std::move(hook); }

namespace {
std::string& Shared() {
    static std::string text;
    return text;
}
}  // namespace

bool ShareText(const std::string& text, const std::string& url) {
    Shared() = text;
    // Called from a tap's handler, so the browser counts it as the player's own gesture, which
    // both the share sheet and the clipboard ask for. Either answers later; the page does not
    // wait. A link relative to the page is made whole first.
    return EM_ASM_INT({
        var url = new URL(UTF8ToString($1), location.href).href;
        var text = UTF8ToString($0).split(UTF8ToString($1)).join(url);
        if (navigator.share) {
            navigator.share({text: text, url: url}).catch(function () {});
            return 1;
        }
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(text).catch(function () {});
            return 1;
        }
        return 0;
    }, text.c_str(), url.c_str()) != 0;
}

const std::string& LastSharedText() { return Shared(); }

}  // namespace platform

// Called by the page's script: the hook's answer, or null for an unknown name. The text lives
// until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* platform_page_hook(const char* name) {
    static std::string answer;
    auto& hooks = platform::PageHooks();
    auto found = hooks.find(name ? name : "");
    if (found == hooks.end()) return nullptr;
    answer = found->second();
    return answer.c_str();
}

// The page's storage script follows the settings file's commits through these: the number of
// commits made (a copy handed over after commit N holds them all), the storage holding a
// copy up to commit N, and a newer copy from another tab put under `incomingRoot`.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned platform_settings_commits() {
    return static_cast<unsigned>(platform::SettingsCommitsMade());
}

extern "C" EMSCRIPTEN_KEEPALIVE void platform_settings_stored(unsigned commit) { platform::SettingsCopyHolds(commit); }

extern "C" EMSCRIPTEN_KEEPALIVE int platform_settings_replaced(const char* incomingRoot) {
    return platform::SettingsFilesReplaced(incomingRoot ? incomingRoot : "") ? 1 : 0;
}
