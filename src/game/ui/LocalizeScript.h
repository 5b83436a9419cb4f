#pragma once
// Japanese or English, chosen by the device's system language. The game carries no text
// tables: every caller hands over both texts and gets back the one to show.
#include <string>

class LocalizeScript {
public:
    static bool IsJapanese();
    static std::string TranslateWord(const std::string& jpn, const std::string& eng);
};
