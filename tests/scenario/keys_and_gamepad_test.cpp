// Levels won without a pointer: the arrow keys (or a gamepad's d-pad) move the highlight over
// the board and onto the roll button, Space (or the gamepad's A) taps, through the same
// input path as a pointer's tap.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/ui/KeyFocusScript.h"
#include "model/levels/Solutions.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "scenario/support/PlayKit.h"
#include "support/TempFolder.h"

namespace {

using play::PlayGame;
using play::PlayOptions;

// Plays levels through queued key names and checks that the highlight can reach the targets a
// pointer would tap. KeyPlay works in a loop: it reads where the highlight stands, presses the
// arrow that closes the larger gap to the target, lets the game step, and reads again until the
// target is reached, then taps. The press is logged with its frame, so the same run can be written
// out and replayed in a second game. A puzzle must be ready before the steering starts, and the
// roll comes after the level's taps.
struct Keys {
    const char* left;
    const char* right;
    const char* up;
    const char* down;
    const char* tap;
};
constexpr Keys kKeyboard{"Left", "Right", "Up", "Down", "Space"};
// The "Pad " prefix is what Replay() tests for and cuts off to tell a gamepad button from a key.
constexpr Keys kGamepad{"Pad Left", "Pad Right", "Pad Up", "Pad Down", "Pad A"};

class KeyPlay {
public:
    KeyPlay(PlayGame& game, Keys keys) : game_(game), keys_(keys) {}

    // Looked up anew on each call, so no pointer is kept between frames. The result is
    // dereferenced, so the scene must hold KeyFocus with its behaviour.
    KeyFocusScript& Focus() { return *game_.scene().Find("KeyFocus")->GetBehaviour<KeyFocusScript>(); }
    void Press(const char* key) {
        // The frame count is taken before the game steps, so the record holds the frame at which
        // the key was queued.
        pressed_.push_back({static_cast<long long>(game_.runner().engine().FrameCount()), key});
        game_.runner().engine().GetInput().QueueKey(key);
        // MoveTo() reads the highlight right after a press, so the game needs frames here to act
        // on the key first.
        game_.Step(2);
        ++presses_;
    }
    // Presses arrows toward `world` until the highlight stands on what `reached` accepts.
    bool MoveTo(platform::Vec2 world, const std::function<bool(const platform::FocusTarget&)>& reached) {
        // The bound ends a search that circles or gets stuck. The target is checked before each
        // press, so arrival counts if it takes at most 39 presses.
        for (int step = 0; step < 40; ++step) {
            std::optional<platform::FocusTarget> at = Focus().Focused();
            if (at && reached(*at)) return true;
            // With no highlight there is no position to steer from. Down is pressed to bring one
            // up, and that uses one of the 40 steps.
            if (!at) {
                Press(keys_.down);
                continue;
            }
            const platform::Vec2 d = world - at->centre;
            // The axis with the larger gap goes first, and a tie moves vertically. With d = (0.4,
            // -1.2) the vertical gap wins and is negative, so Down is pressed.
            if (std::abs(d.x) > std::abs(d.y)) Press(d.x > 0 ? keys_.right : keys_.left);
            else Press(d.y > 0 ? keys_.up : keys_.down);
        }
        return false;
    }
    bool TapCell(int line, int column) {
        const platform::Vec2 cell = game_.Tile(line, column).WorldPosition().xy();
        // A cell's target carries no area object, so it is known by its centre, within 0.05 on
        // each axis since the positions are floats. A button lying near the cell is turned down by
        // its area.
        auto onCell = [&](const platform::FocusTarget& t) {
            return !t.area.get() && std::abs(t.centre.x - cell.x) < 0.05f && std::abs(t.centre.y - cell.y) < 0.05f;
        };
        if (!MoveTo(cell, onCell)) return false;
        Press(keys_.tap);
        // The slide gets its frames before the caller looks up the next tile's position.
        game_.Step(play::kSlideFrames);
        return true;
    }
    // The button is matched by object and not by position. No frames are run for the roll beyond
    // those of the press, so the caller waits for the outcome.
    bool Roll() {
        platform::GameObject* button = game_.Piece("RollButton_0_5");
        if (button == nullptr) return false;
        const platform::Vec2 at = button->WorldPosition().xy();
        if (!MoveTo(at, [&](const platform::FocusTarget& t) { return t.area.get() == button; })) return false;
        Press(keys_.tap);
        return true;
    }

    // The presses made so far as an --input replay.
    std::string Replay() const {
        // Made an array explicitly, so a run without presses gives [] and not null.
        nlohmann::json events = nlohmann::json::array();
        for (const auto& [frame, key] : pressed_) {
            const std::string k = key;
            // "Pad Left" becomes a pad event with button "Left", while "Space" stays a key event
            // under its full name.
            if (k.rfind("Pad ", 0) == 0) events.push_back({{"frame", frame}, {"event", "pad"}, {"button", k.substr(4)}});
            else events.push_back({{"frame", frame}, {"event", "key"}, {"key", k}});
        }
        return events.dump();
    }

private:
    PlayGame& game_;
    Keys keys_;
    int presses_ = 0;
    // In press order. Only the pointers are kept, so key names must outlive this object, as string
    // literals do.
    std::vector<std::pair<long long, const char*>> pressed_;
};

struct KeyWin {
    const char* name;
    int completeScene;
    Keys keys;
};

class KeysWin : public ::testing::TestWithParam<KeyWin> {};

TEST_P(KeysWin, TheLevelWithoutAPointer) {
    const KeyWin& c = GetParam();
    PlayGame game(PlayOptions{.completeScene = c.completeScene, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    // The solutions are keyed one above completeScene: 10 gives key 11, which the case names call
    // level 12.
    const int level = c.completeScene + 1;
    const tapboard::Solutions solutions = tapboard::ReadSolutions(tapboard::SolutionsPath(DONUT_SOURCE_ASSETS));
    KeyPlay keys(game, c.keys);
    for (auto [line, column] : solutions.at(level).taps) ASSERT_TRUE(keys.TapCell(line, column)) << line << "," << column;
    ASSERT_TRUE(keys.Roll());
    EXPECT_GE(game.StepUntil([&] { return game.log().Contains("Complete."); }, 60 * 20), 0) << c.name;
    int slides = 0;
    // Each comparison adds 0 or 1, so this counts the log lines that begin with "history:". A tap
    // that slid nothing, or slid twice, would upset the total.
    for (const std::string& line : game.log().Lines()) slides += line.rfind("history:", 0) == 0;
    EXPECT_EQ(slides, static_cast<int>(solutions.at(level).taps.size())) << "one slide a tap";
}

INSTANTIATE_TEST_SUITE_P(Play, KeysWin,
                         ::testing::Values(KeyWin{"level 1 by keys", play::kFirstLevel, kKeyboard},
                                           KeyWin{"level 12 by keys", 10, kKeyboard},
                                           KeyWin{"level 12 by gamepad", 10, kGamepad}),
                         [](const ::testing::TestParamInfo<KeyWin>& info) {
                             std::string name = info.param.name;
                             // Test names may hold only letters, digits and underscores: "level 1
                             // by keys" becomes "level_1_by_keys".
                             for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// The same presses written as an --input replay win the level in a game that starts afresh:
// keys and gamepad buttons replay through the path real ones take.
TEST(KeyReplay, KeysAndGamepadButtonsFromAnInputFileWinTheLevel) {
    const tapboard::Solutions solutions = tapboard::ReadSolutions(tapboard::SolutionsPath(DONUT_SOURCE_ASSETS));
    testing_support::TempFolder folder;
    const std::string replay = folder.File("keys.json");
    {
        // This game lives in its own block, so it is gone before the replayed one starts.
        PlayGame game(PlayOptions{.completeScene = 10, .scramble = true});
        ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
        // Both drivers steer the one highlight of the same game, but each records only its own
        // presses.
        KeyPlay keyboard(game, kKeyboard), gamepad(game, kGamepad);
        const auto& taps = solutions.at(11).taps;
        // Even taps go to the keyboard and odd ones to the gamepad, so each device takes over
        // wherever the other left the highlight.
        for (std::size_t n = 0; n < taps.size(); ++n)
            ASSERT_TRUE((n % 2 ? gamepad : keyboard).TapCell(taps[n].first, taps[n].second));
        ASSERT_TRUE(gamepad.Roll());
        nlohmann::json all = nlohmann::json::parse(keyboard.Replay());
        for (const auto& e : nlohmann::json::parse(gamepad.Replay())) all.push_back(e);
        // Appending one list to the other breaks the time order, since the devices took turns.
        // Sorting by frame restores the order in which the presses were made.
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a["frame"] < b["frame"]; });
        std::ofstream(replay) << all.dump();
    }
    // The progress and scramble settings match the recorded game, as the presses fit only that
    // board. The 3600 frames below also cover the start-up, which is not waited for separately.
    PlayGame replayed(PlayOptions{.completeScene = 10, .scramble = true, .inputFile = replay});
    EXPECT_GE(replayed.StepUntil([&] { return replayed.log().Contains("Complete."); }, 60 * 60), 0);
}

TEST(KeyFocus, APointerTapHidesTheHighlightAndAPressBringsItBack) {
    PlayGame game(PlayOptions{.completeScene = play::kFirstLevel, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    KeyPlay keys(game, kKeyboard);
    // The highlight has two forms, and either one being active counts as shown.
    auto shown = [&] {
        return game.scene().FindPath("KeyFocus/Ring")->IsActive() || game.scene().FindPath("KeyFocus/Top")->IsActive();
    };
    EXPECT_FALSE(shown()) << "no highlight before a key is pressed";
    keys.Press("Right");
    EXPECT_TRUE(shown());
    ASSERT_TRUE(keys.Focus().Focused());
    game.Tap({0, -20});  // far below the board, on nothing
    game.Step(2);
    EXPECT_FALSE(shown());
    // The focus itself must be gone, not just its picture, so the next key press starts from no
    // target.
    EXPECT_FALSE(keys.Focus().Focused());
    keys.Press("Left");
    EXPECT_TRUE(shown());
}

}  // namespace
