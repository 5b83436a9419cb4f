// A monkey plays the real game: ten thousand random presses, releases and drags a run,
// through building, scrambling, sliding, rolling, falling, the offer board and the
// refill-time board, and after every frame the board, the lives and the status must be
// sound. A failing run says how to replay it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <memory>
#include <set>

#include "game/flow/StatusControlScript.h"
#include "reliability/support/GameInvariants.h"
#include "reliability/support/GameUnderTest.h"
#include "reliability/support/MonkeyPlayer.h"
#include "reliability/support/ReplayFile.h"
#include "reliability/support/ThreadedAds.h"

namespace reliability {
namespace {

using SCS = StatusControlScript;
using platform::ads::AdsMode;

constexpr long long kEvents = 10'000;
// Far more than 10,000 events ever need; a run that gets here has stopped taking input.
constexpr long long kFrameLimit = 400'000;

struct MonkeyRun {
    std::uint64_t seed;
    int startLevel;
    int lives;
    AdsMode ads;
    bool threadedAds = false;  // ad services answering from their own thread instead
};

std::string ReplayPath(std::uint64_t seed, int launch) {
    return (std::filesystem::temp_directory_path() /
            ("donut-monkey-" + std::to_string(seed) + "-" + std::to_string(launch) + ".json"))
        .string();
}

// The end of the log, for a failure message; a line repeated is shown once with its count.
std::string LastLines(const std::vector<std::string>& log, std::size_t count = 40) {
    std::vector<std::pair<std::string, int>> runs;
    for (const std::string& line : log) {
        if (!runs.empty() && runs.back().first == line) ++runs.back().second;
        else runs.push_back({line, 1});
    }
    std::string text;
    for (std::size_t i = runs.size() > count ? runs.size() - count : 0; i < runs.size(); ++i)
        text += "\n    " + runs[i].first + (runs[i].second > 1 ? " (x" + std::to_string(runs[i].second) + ")" : "");
    return text;
}

std::string Statuses(const std::vector<bool>& seen) {
    std::string names;
    for (std::size_t s = 0; s < seen.size(); ++s)
        if (seen[s]) names += std::string(names.empty() ? "" : " ") + SCS::StatusName(static_cast<SCS::GSE>(s));
    return names;
}

class Monkey : public ::testing::TestWithParam<MonkeyRun> {};

TEST_P(Monkey, RandomInputKeepsTheGameSound) {
    const MonkeyRun run = GetParam();
    RunSetup setup;
    setup.seed = run.seed;
    setup.startLevel = run.startLevel;
    setup.lives = run.lives;
    setup.ads.mode = run.ads;
    setup.ads.loadDelaySeconds = 0.5f;
    setup.ads.videoSeconds = 2.0f;
    std::unique_ptr<ThreadedAds> threaded;
    if (run.threadedAds) {
        setup.beforeScene = [&](platform::Engine&) {
            threaded = std::make_unique<ThreadedAds>(run.seed);
            threaded->Install();
        };
        setup.beforeShutdown = [&] { threaded.reset(); };
    }
    GameUnderTest game(setup);

    int launch = 1;
    auto record = std::make_unique<ReplayFile>(ReplayPath(run.seed, launch));
    MonkeyPlayer player(run.seed * 7919 + 17, record.get());
    auto referee = std::make_unique<Referee>();
    std::set<int> levels;
    std::vector<bool> seen(SCS::GAME_END + 1, false);
    auto remember = [&] {
        const auto& s = referee->Status().Seen();
        for (std::size_t i = 0; i < s.size(); ++i) seen[i] = seen[i] || s[i];
    };

    long long frames = 0;
    while (player.Events() < kEvents && frames < kFrameLimit) {
        if (game.Engine().QuitRequested()) {
            // The final screen's button quits; the player opens the game again.
            remember();
            record->Close();
            record = std::make_unique<ReplayFile>(ReplayPath(run.seed, ++launch));
            const std::size_t logFrom = game.Log().Lines().size();
            game.Relaunch();
            player = MonkeyPlayer(run.seed * 7919 + 17 + static_cast<std::uint64_t>(launch), record.get());
            referee = std::make_unique<Referee>(logFrom);
        }
        player.Act(game.Engine());
        game.Frame();
        ++frames;
        if (SCS::sGameStatus == SCS::MADE_PUZZLE) levels.insert(SCS::sCurrentSceneNumber);
        const std::string problem = referee->AfterFrame(game);
        if (!problem.empty()) {
            record->Close();
            // A later launch follows the final screen's reset: a new player's settings.
            const int level = launch == 1 ? run.startLevel : 0, lives = launch == 1 ? run.lives : 6;
            FAIL() << "monkey seed " << run.seed << " (first level index " << run.startLevel << ", " << run.lives
                   << " lives, ads " << platform::ads::AdsModeName(run.ads) << "), launch " << launch << ", frame "
                   << game.FrameCount() << ": " << problem << "\nreplay: " << record->Path()
                   << "\n  MONKEY_REPLAY=" << record->Path() << " MONKEY_SEED=" << run.seed
                   << " MONKEY_LEVEL=" << level << " MONKEY_LIVES=" << lives
                   << " MONKEY_ADS=" << platform::ads::AdsModeName(run.ads)
                   << " reliability_tests --gtest_filter=MonkeyReplay.*"
                   << "\n  (or donutdrop --headless --seed " << run.seed << " --input " << record->Path()
                   << " on a settings file with CompleteScene " << level - 1 << " and RemainLife " << lives
                   << "; there the refill clock runs on the wall clock)\nlast log lines:"
                   << LastLines(game.Log().Lines());
        }
    }
    remember();
    record->Close();
    EXPECT_GE(player.Events(), kEvents) << "the game stopped taking input after " << frames << " frames";
    std::cout << "seed " << run.seed << ": " << player.Events() << " events, " << frames << " frames, " << launch
              << " launch(es), levels played:";
    for (int level : levels) std::cout << ' ' << level;
    std::cout << "\n  statuses: " << Statuses(seen) << std::endl;
    for (int i = 1; i <= launch; ++i) std::filesystem::remove(ReplayPath(run.seed, i));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey,
                         ::testing::Values(MonkeyRun{101, 0, 6, AdsMode::Ok}, MonkeyRun{102, 2, 1, AdsMode::Ok},
                                           MonkeyRun{103, 8, 2, AdsMode::Fail}, MonkeyRun{104, 14, 1, AdsMode::None},
                                           MonkeyRun{105, 21, 3, AdsMode::BOnly}, MonkeyRun{106, 27, 1, AdsMode::AOnly},
                                           MonkeyRun{107, 28, 6, AdsMode::Ok}),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

// The same with ad events coming from another thread, as real services send them (also the
// run that the thread sanitizer build checks). Wall-clock timing makes these runs differ
// from one time to the next; a failure's replay file shows what was tapped.
INSTANTIATE_TEST_SUITE_P(Threads, Monkey,
                         ::testing::Values(MonkeyRun{201, 0, 1, AdsMode::Ok, true}, MonkeyRun{202, 12, 1, AdsMode::Ok, true}),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

// Replays a monkey's file with the same checks, when asked through the environment.
TEST(MonkeyReplay, ReplaysAFailingRun) {
    const char* file = std::getenv("MONKEY_REPLAY");
    if (file == nullptr) GTEST_SKIP() << "set MONKEY_REPLAY (and MONKEY_SEED, MONKEY_LEVEL, MONKEY_LIVES)";
    auto number = [](const char* name, long long otherwise) {
        const char* v = std::getenv(name);
        return v ? std::atoll(v) : otherwise;
    };
    RunSetup setup;
    setup.seed = static_cast<std::uint64_t>(number("MONKEY_SEED", 1));
    setup.startLevel = static_cast<int>(number("MONKEY_LEVEL", 0));
    setup.lives = static_cast<int>(number("MONKEY_LIVES", 6));
    setup.inputFile = file;
    if (const char* ads = std::getenv("MONKEY_ADS")) setup.ads.mode = platform::ads::ParseAdsMode(ads).value_or(AdsMode::Ok);
    setup.ads.loadDelaySeconds = 0.5f;
    setup.ads.videoSeconds = 2.0f;
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    long long last = 0;
    for (const auto& e : platform::ParseReplay(text)) last = std::max<long long>(last, e.frame);
    GameUnderTest game(setup);
    Referee referee;
    for (long long frame = 0; frame <= last + 600 && !game.Engine().QuitRequested(); ++frame) {
        game.Frame();
        const std::string problem = referee.AfterFrame(game);
        ASSERT_TRUE(problem.empty()) << "frame " << game.FrameCount() << ": " << problem << "\nlast log lines:"
                                     << LastLines(game.Log().Lines());
    }
}

}  // namespace
}  // namespace reliability
