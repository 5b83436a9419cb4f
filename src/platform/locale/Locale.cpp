// The language is settled from the most deliberate source down: an explicit override (the
// command line, tests), then the desktop's preferred languages through SDL, then the
// POSIX locale variables. "C" and "POSIX" name no language and are passed over.
#include "platform/Locale.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <optional>

namespace platform {
namespace {

std::string& Override() {
    static std::string code;
    return code;
}

// "ja_JP.UTF-8", "ja-JP", "JA" → "ja"; anything not starting with a two-letter language → none.
std::optional<std::string> LanguageOf(const char* locale) {
    if (locale == nullptr) return std::nullopt;
    std::string code;
    for (const char* c = locale; *c != '\0' && std::isalpha(static_cast<unsigned char>(*c)); ++c) {
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
    }
    const char end = locale[code.size()];
    if (code.size() != 2 || !(end == '\0' || end == '_' || end == '-' || end == '.' || end == '@')) {
        return std::nullopt;
    }
    return code;
}

std::optional<std::string> FromSdl() {
#if SDL_VERSION_ATLEAST(2, 0, 14)
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return std::nullopt;
    std::optional<std::string> code = LanguageOf(locales[0].language);
    SDL_free(locales);
    return code;
#else
    return std::nullopt;
#endif
}

std::optional<std::string> FromEnvironment() {
    // The POSIX order of precedence for the language of messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        // A set variable decides, even when it names no language ("C").
        return LanguageOf(value);
    }
    return std::nullopt;
}

}  // namespace

void SetLanguageOverride(const std::string& code) { Override() = code; }

bool HasLanguageOverride() { return LanguageOf(Override().c_str()).has_value(); }

std::string DetectLanguage() {
    if (auto code = LanguageOf(Override().c_str())) return *code;
    if (auto code = FromSdl()) return *code;
    if (auto code = FromEnvironment()) return *code;
    return "en";
}

}  // namespace platform
