/*
 * Builds a settings file's full path from folder names that must be set first, using SDL's
 * per-user folder, else one under HOME, else the bare file name, which resolves against the
 * current folder.
 */
#include "platform/Log.h"
#include "platform/SettingsStore.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace platform {

namespace {

std::optional<DataFolderNames>& Names() {
    static std::optional<DataFolderNames> names;
    return names;
}

}  // namespace

void SetDataFolderNames(DataFolderNames names) { Names() = std::move(names); }

std::string DefaultSettingsPath(const std::string& fileName) {
    if (!Names()) throw std::logic_error("settings: the user data folder has no names yet");
    const DataFolderNames& names = *Names();
    // SDL_GetPrefPath needs no SDL_Init; it creates the folder when missing.
    if (char* pref = SDL_GetPrefPath(names.organisation.c_str(), names.application.c_str())) {
        // Copied before SDL_free releases the buffer; SDL ends the path with a separator, so the
        // file name can follow directly.
        std::string folder = pref;
        SDL_free(pref);
        return folder + fileName;
    }
    std::string reason = SDL_GetError();
    std::string folder;
    // An empty HOME counts as unset; otherwise the path would start at the root, as
    // "/.local/share/".
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folder = std::string(home) + "/.local/share/" + names.application + "/";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    Log::Error("settings: no user data folder from SDL (" + reason + "); using " +
               (folder.empty() ? std::string("the current folder") : folder));
    return folder + fileName;
}

}  // namespace platform
