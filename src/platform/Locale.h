#pragma once
// The device language as a two-letter code ("ja", "en", "zh"...): an override if set,
// else SDL's preferred locales, else $LC_ALL / $LC_MESSAGES / $LANG, else "en".
#include <string>

namespace platform {

// Always a lower-case two-letter code.
std::string DetectLanguage();

// Makes DetectLanguage() answer with this language ("ja", "en_US" and "JA" all work);
// an empty or unusable code removes the override.
void SetLanguageOverride(const std::string& code);
// Whether an override is in force (a language given on the command line).
bool HasLanguageOverride();

}  // namespace platform
