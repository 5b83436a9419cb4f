// Autoplay from a fresh settings file: every level through pointer presses on the tiles and
// the roll button, to the final screen, without a life lost; and the same run twice over
// is the same run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "game/flow/StatusControlScript.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/TestGame.h"

namespace {

using SCS = StatusControlScript;

// What one run leaves behind, copied out before the game is destroyed. The -1 defaults keep a run
// that never stored a value apart from one that stored 0.
struct AutoplayRun {
    std::vector<std::string> autoplayLines;
    bool allComplete = false;
    bool reachedEnd = false;
    long long frames = 0;
    int lives = -1;
    int completed = -1;
};

// Plays on from whatever the store at this path holds, so the caller removes or seeds the file
// first. The log capture is declared outside the inner scope so that its lines can still be read
// once the game is gone.
AutoplayRun PlayEverything(const std::string& settingsPath) {
    AutoplayRun run;
    platform::LogCapture log;
    {
        testing_support::TestGame played(testing_support::TestGameBuilder().FileStore(settingsPath).Autoplay());
        GameRunner& game = played.Runner();
        // Twenty-nine levels of a few hundred frames each, with room to spare.
        for (int i = 0; i < 60 * 60 * 10 && !game.engine().QuitRequested(); ++i) {
            game.Step(1);
            // Checked after every step and latched, since the status is a static that may have
            // changed again by the time the loop ends. The loop stops at a quit request or after
            // 36,000 steps.
            if (SCS::sGameStatus == SCS::GAME_END) run.reachedEnd = true;
        }
        run.frames = static_cast<long long>(game.engine().FrameCount());
        run.lives = game.engine().Settings().GetInt("RemainLife", -1);
        run.completed = game.engine().Settings().GetInt("CompleteScene", -1);
    }
    for (const std::string& line : log.Lines()) {
        // A match at position 0 only, so lines starting "error: autoplay:" are not collected here.
        if (line.rfind("autoplay:", 0) == 0) run.autoplayLines.push_back(line);
        if (line == "All complete") run.allComplete = true;
    }
    return run;
}

TEST(Autoplay, PlaysEveryLevelFromAFreshStoreToTheFinalScreen) {
    const std::string path = testing::TempDir() + "autoplay_fresh.sqlite";
    // A leftover store would start the run at a later level; removing a file that does not exist
    // is no error.
    std::filesystem::remove(path);
    AutoplayRun run = PlayEverything(path);

    EXPECT_TRUE(run.reachedEnd);
    EXPECT_TRUE(run.allComplete);
    const auto& lines = run.autoplayLines;
    int wins = static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find(" won, ") != std::string::npos;
    }));
    EXPECT_EQ(wins, 29);
    // With the total of 29 above, one win found per level means no level was won twice. The space
    // before "won" keeps level 1 from matching level 10.
    for (int level = 1; level <= 29; ++level) {
        const std::string won = "autoplay: level " + std::to_string(level) + " won";
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(won, 0) == 0; }))
            << "level " << level;
    }
    for (const std::string& l : lines) EXPECT_EQ(l.find(" lost ("), std::string::npos) << l;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "autoplay: final screen after 29 wins and 0 lost tries"), lines.end());
    EXPECT_EQ(run.lives, SCS::MAX_LIFE) << "no life lost";
    // CompleteScene counts from 0, so 28 stands for level 29.
    EXPECT_EQ(run.completed, 28);
    std::filesystem::remove(path);
}

TEST(Autoplay, TwoRunsFromTheSameStartAreTheSame) {
    const std::string path = testing::TempDir() + "autoplay_twice.sqlite";
    std::filesystem::remove(path);
    AutoplayRun first = PlayEverything(path);
    // Without this the second run would resume from the first one's finished progress.
    std::filesystem::remove(path);
    AutoplayRun second = PlayEverything(path);
    EXPECT_EQ(first.autoplayLines, second.autoplayLines);
    // Catches a difference in timing that the lines alone might not show.
    EXPECT_EQ(first.frames, second.frames);
    std::filesystem::remove(path);
}

// With no life left the offer board shows; autoplay takes the video and plays on.
TEST(Autoplay, TakesTheVideoOfferWhenNoLifeIsLeft) {
    const std::string path = testing::TempDir() + "autoplay_no_lives.sqlite";
    std::filesystem::remove(path);
    {
        auto store = platform::OpenSqliteSettings(path);
        // Levels up to 27 are done, so play starts at level 28 and two wins reach the final
        // screen.
        store->SetInt("CompleteScene", 26);
        store->SetInt("RemainLife", 0);
        store->Save();
    }
    AutoplayRun run = PlayEverything(path);
    EXPECT_TRUE(run.allComplete);
    const auto& lines = run.autoplayLines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "autoplay: no lives left; taking the video offer"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "autoplay: final screen after 2 wins and 0 lost tries"), lines.end());
    // The run began with 0 lives, so a full count means they were refilled on the way.
    EXPECT_EQ(run.lives, SCS::MAX_LIFE);
    std::filesystem::remove(path);
}

}  // namespace
