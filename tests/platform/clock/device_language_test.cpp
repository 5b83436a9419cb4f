// The device language as the game asks for it: an override, else the desktop's locale.
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

// Sets the locale variables for one test and restores them after.
class DeviceLanguageTest : public ::testing::Test {
protected:
    // SetUp, TearDown and the case loop all walk this list, so a variable added here is saved,
    // cleared and restored without further changes.
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (const char* name : kVariables) {
            // The value is copied into a string before unsetenv, which may invalidate the pointer
            // from getenv. A variable that was not set gets no entry, and TearDown reads that as
            // "unset it again".
            if (const char* value = std::getenv(name)) saved_[name] = value;
            unsetenv(name);
        }
    }
    void TearDown() override {
        // The override outlives the fixture object, so it is cleared here or it would decide the
        // language in later tests.
        platform::SetLanguageOverride("");
        for (const char* name : kVariables) {
            auto it = saved_.find(name);
            if (it != saved_.end()) setenv(name, it->second.c_str(), 1); else unsetenv(name);
        }
    }

private:
    std::map<std::string, std::string> saved_;
};

TEST_F(DeviceLanguageTest, ReadsTheLocaleVariables) {
    const struct {
        const char* name;
        std::map<std::string, std::string> environment;
        std::string language;
    } cases[] = {
        {"nothing set", {}, "en"},
        {"Japanese", {{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {"language only", {{"LANG", "ko"}}, "ko"},
        {"upper case", {{"LANG", "ZH_TW"}}, "zh"},
        {"LC_ALL alone", {{"LC_ALL", "ja_JP.UTF-8"}}, "ja"},
        {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "ja"},
        {"LC_MESSAGES alone", {{"LC_MESSAGES", "de_DE.UTF-8"}}, "de"},
        {"the C locale names no language", {{"LANG", "C"}}, "en"},
        {"POSIX names no language", {{"LC_ALL", "POSIX"}}, "en"},
        {"not a language code", {{"LANG", "japanese"}}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, LC_ALL from one row would still win in the next: "LC_MESSAGES alone" would
        // give "ja" instead of "de".
        for (const char* name : kVariables) unsetenv(name);
        for (const auto& [name, value] : c.environment) setenv(name.c_str(), value.c_str(), 1);
        EXPECT_EQ(platform::DetectLanguage(), c.language);
    }
}

TEST_F(DeviceLanguageTest, OverrideWinsUntilCleared) {
    // LANG stays Japanese throughout, so "ja" below means the locale answered and anything else
    // means the override did.
    setenv("LANG", "ja_JP.UTF-8", 1);
    platform::SetLanguageOverride("EN_gb");
    EXPECT_EQ(platform::DetectLanguage(), "en");
    platform::SetLanguageOverride("fr");
    EXPECT_EQ(platform::DetectLanguage(), "fr");
    platform::SetLanguageOverride("");
    EXPECT_EQ(platform::DetectLanguage(), "ja");
    // An override that is no language code counts as none, and the locale answers.
    platform::SetLanguageOverride("not-a-code");
    EXPECT_EQ(platform::DetectLanguage(), "ja");
}

}  // namespace
