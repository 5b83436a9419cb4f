// The level editor, played through the real game: opened from the menu, a board built by taps
// on its palette and cells, proved in the real physics over many frames, kept in the store,
// played and shared by its code, its hints steering toward the wins the proof found on the
// device that proved it and on no other; and boards the proof refuses, each with the player's reason.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/editor/LevelEditorScript.h"
#include "game/editor/OwnLevelWins.h"
#include "game/editor/OwnLevels.h"
#include "game/levels/LevelLookup.h"
#include "game/ui/HintButtonScript.h"
#include "model/levels/CellCode.h"
#include "model/levels/LevelCode.h"
#include "model/levels/LevelSheets.h"
#include "platform/Host.h"
#include "scenario/support/PlayKit.h"

namespace {

using play::PlayGame;
using play::PlayOptions;
using Tool = LevelEditorScript::Tool;

constexpr int kProofFrames = 60 * 240;

class EditorPlay {
public:
    explicit EditorPlay(PlayGame& game) : game_(game) { Open(); }

    void Open() {
        ASSERT_TRUE(game_.WaitForPuzzle(60 * 30));
        game_.Press("MenuButton");
        game_.Step(2);
        game_.Press("MenuButton/MenuPanel/EditorButton");
        // A tap right after the menu closed is held off, as it is on any board.
        game_.Step(play::kHoldOffFrames + 2);
        ASSERT_NE(Editor(), nullptr) << "the menu opens the editor";
    }

    LevelEditorScript* Editor() {
        platform::GameObject* o = game_.scene().Find("LevelEditor");
        return o ? o->GetBehaviour<LevelEditorScript>() : nullptr;
    }
    void Press(const std::string& path) {
        game_.Press("LevelEditor/" + path);
        game_.Step(1);
    }
    void Cell(int line, int column) { Press("Board/Cell_" + std::to_string(line) + "_" + std::to_string(column)); }

    // Builds a board by the editor's own buttons: the size, every cell, the donut, the basket.
    void Build(const std::vector<std::string>& lines, int donut, int basket) {
        const auto columns = static_cast<int>(Words(lines[0]).size()), rows = static_cast<int>(lines.size());
        for (int n = 0; n < 6 && (Editor()->Draft().Shape().columns != columns || Editor()->Draft().Shape().lines != rows); ++n)
            Press("SizeButton");
        ASSERT_EQ(Editor()->Draft().Shape().columns, columns);
        // The empty cell first, then every other cell.
        for (int pass = 0; pass < 2; ++pass)
            for (int l = 0; l < rows; ++l)
                for (int c = 0; c < columns; ++c) {
                    const model::Cell cell = *ParseCellCode(Words(lines[l])[c]);
                    if ((cell.kind == model::SPACE) != (pass == 0)) continue;
                    Press("Pick_" + std::to_string(cell.kind));
                    Cell(l, c);
                    const int turns = ((static_cast<int>(-cell.angle) / 90) % 4 + 4) % 4;
                    if (turns > 0) {
                        Press("Tool_Turn");
                        for (int t = 0; t < turns; ++t) Cell(l, c);
                    }
                    if (cell.fixed) {
                        Press("Tool_Fix");
                        Cell(l, c);
                    }
                }
        Press("Board/DonutSlot_" + std::to_string(donut));
        Press("Board/BasketSlot_" + std::to_string(basket));
    }

    // Presses Prove and plays frames until the verdict; the frames it took.
    int Prove() {
        Press("ProveButton");
        return game_.StepUntil([&] { return !Editor()->Proving(); }, kProofFrames);
    }
    // The message under the buttons, on one line and in lower case.
    std::string Message() {
        std::string text = game_.scene().FindPath("LevelEditor/Message")->text->text;
        for (char& ch : text) ch = ch == '\n' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return text;
    }

    static std::vector<std::string> Words(const std::string& line) {
        std::vector<std::string> out;
        std::size_t at = 0;
        while (at < line.size()) {
            const std::size_t end = line.find(' ', at);
            out.push_back(line.substr(at, end - at));
            at = end == std::string::npos ? line.size() : end + 1;
        }
        return out;
    }

private:
    PlayGame& game_;
};

// The code of a level proved in the editor, opened on a device that kept what the editor kept
// (both keys, the code alone as a build before the proof's taps were kept, or nothing at all).
void ProvedCodePlaysByItsHints(const std::string& code, const std::string& keptLevels, const std::string& keptWins) {
    struct Device {
        const char* name;
        bool levels, wins;
    };
    for (const Device d : {Device{"KeptBoth", true, true}, Device{"KeptTheCodeAlone", true, false}, Device{"NeverProvedIt", false, false}}) {
        SCOPED_TRACE(d.name);
        PlayGame game(PlayOptions{.scramble = true, .seed = [&](platform::SettingsStore& store) {
                                      if (d.levels) store.SetString(own_levels::kLevelsKey, keptLevels);
                                      if (d.wins) store.SetString(own_levels::kWinsKey, keptWins);
                                  }, .levelCode = code});
        ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
        ASSERT_TRUE(LevelLookup::Current().fromCode);
        if (d.levels) {
            EXPECT_TRUE(game.WinByHints());
            EXPECT_TRUE(game.LoggedLineStarting("hint: tap ("));
        } else {
            // A board from elsewhere could be anything: no hint points at a layout unproved.
            game.Tap(game.scene().Find("HintButton")->WorldPosition().xy());
            game.Step();
            EXPECT_TRUE(game.log().Contains("hint: no win of this level is known"));
            EXPECT_EQ(game.scene().Find("HintButton")->Find("HintMessage/Text")->text->text,
                      "No hint: no win of this level is known");
            EXPECT_EQ(game.scene().Find(HintButtonScript::kFingerName), nullptr);
        }
        EXPECT_FALSE(game.LoggedAnError());
    }
}

TEST(LevelEditor, ProvesAShippedBoardRebuiltByTapsKeepsItAndPlaysAndSharesItsCode) {
    PlayGame game(PlayOptions{.scramble = true});
    EditorPlay editor(game);
    const model::LevelSheet& sheet = model::Sheets().at(1);  // level 2, won on its solved board
    std::vector<std::string> lines(sheet.lines.begin(), sheet.lines.end());
    editor.Build(lines, sheet.donut, sheet.basket);

    const int frames = editor.Prove();
    ASSERT_GE(frames, 0) << "the proof ends";
    EXPECT_GT(frames, 1) << "the proof is spread over frames, not run in one";
    ASSERT_TRUE(editor.Editor()->Code().has_value()) << editor.Message();
    const std::string code = *editor.Editor()->Code();
    bool logged = false;
    for (const std::string& line : game.log().Lines()) logged = logged || line.rfind("editor: proved " + code, 0) == 0;
    EXPECT_TRUE(logged) << "the log names the code";

    // The code is the board built, with a scramble, a budget and a three-star mark.
    const model::DecodedLevel decoded = model::DecodeLevel(code);
    ASSERT_TRUE(decoded.level) << decoded.error;
    const TableLevel& level = decoded.level->level;
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(CellCode(level.board.at(l, c)), EditorPlay::Words(lines[l])[c]) << l << "," << c;
    EXPECT_EQ(level.donut, sheet.donut);
    EXPECT_EQ(level.basket, sheet.basket);
    EXPECT_FALSE(level.taps.empty());
    EXPECT_GE(decoded.level->fewestSlides, 1);
    EXPECT_GE(level.moves, decoded.level->fewestSlides);

    editor.Press("ShareButton");
    EXPECT_NE(platform::LastSharedText().find("index.html#level=" + code), std::string::npos) << platform::LastSharedText();

    // Kept in the store: after a restart the editor lists it, and Play opens it as a shared level.
    game.Reopen();
    EXPECT_EQ(own_levels::Codes(game.runner().engine().Settings()), std::vector<std::string>{code});
    editor.Open();
    editor.Press("OwnLevelsButton");
    ASSERT_NE(game.scene().FindPath("OwnLevelsPanel/Own_1_Play"), nullptr);
    EXPECT_EQ(game.scene().FindPath("OwnLevelsPanel/Own_2_Play"), nullptr);
    game.Press("OwnLevelsPanel/Own_1_Play");
    game.Step(2);
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    EXPECT_TRUE(LevelLookup::Current().fromCode);
    EXPECT_EQ(game.LevelLabel(), "Shared");

    // What the proof found comes back with it: the hints lead it to the basket (once the
    // panel's cover has let taps through).
    game.Step(play::kHoldOffFrames + 2);
    EXPECT_TRUE(game.WinByHints());
    EXPECT_TRUE(game.LoggedLineStarting("hint: tap ("));
    EXPECT_FALSE(game.LoggedAnError());
    ProvedCodePlaysByItsHints(code, game.StoredString(own_levels::kLevelsKey), game.StoredString(own_levels::kWinsKey));
}

struct Refusal {
    const char* name;
    std::vector<std::string> lines;
    int donut, basket;
    const char* reason;  // in the English message
};

class LevelEditorRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(LevelEditorRefuses, ABadBoardWithThePlayersReason) {
    const Refusal& r = GetParam();
    PlayGame game(PlayOptions{.scramble = true});
    EditorPlay editor(game);
    editor.Build(r.lines, r.donut, r.basket);
    ASSERT_GE(editor.Prove(), 0);
    EXPECT_FALSE(editor.Editor()->Code().has_value());
    EXPECT_NE(editor.Message().find(r.reason), std::string::npos) << editor.Message();
    editor.Press("ShareButton");
    EXPECT_NE(editor.Message().find("only a proved level can be shared"), std::string::npos) << editor.Message();
    EXPECT_EQ(game.StoredString(own_levels::kLevelsKey), "<none>") << "a refused level is not kept";
}

INSTANTIATE_TEST_SUITE_P(
    Boards, LevelEditorRefuses,
    testing::Values(Refusal{"StraightDrop", {"NO NO NO", "NO NO NO", "SP NO NO"}, 2, 2, "won without a slide"},
                    Refusal{"FallsLeft", {"NO NO NO", "NO NO NO", "SP NO NO"}, 0, 2, "falls to the left of the basket"},
                    Refusal{"Rests", {"LF LF LF", "LF LF LF", "SP LF LF"}, 2, 0, "comes to rest on the board"},
                    Refusal{"BlackHole", {"NO NO BH", "NO NO NO", "SP NO NO"}, 2, 0, "black hole swallows"}),
    [](const testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

}  // namespace
