/*
 * Picks the settings file's path: in SDL's per-user folder, else in one under HOME, else in the
 * current folder.
 */
#include "platform/Log.h"
#include "platform/SettingsStore.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

std::string DefaultSettingsPath() {
    // SDL_GetPrefPath needs no SDL_Init; it creates the folder when missing.
    if (char* pref = SDL_GetPrefPath("DonutDrop", "DonutDrop")) {
        std::string folder = pref;
        // SDL allocated this text, so it is copied first and then released with SDL's own free.
        SDL_free(pref);
        return folder + "settings.sqlite";
    }
    std::string reason = SDL_GetError();
    std::string folder;
    // An empty HOME counts as unset; otherwise the folder would start at the root, as
    // "/.local/share/DonutDrop/".
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folder = std::string(home) + "/.local/share/DonutDrop/";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    Log::Error("settings: no user data folder from SDL (" + reason + "); using " +
               (folder.empty() ? std::string("the current folder") : folder));
    return folder + "settings.sqlite";
}

}  // namespace platform
