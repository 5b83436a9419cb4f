#pragma once
// The device language as a two-letter code ("ja", "en", "zh"...): an override if set,
// else SDL's preferred locales, else $LANG.
#include <string>

namespace platform {

std::string DetectLanguage();

}  // namespace platform
