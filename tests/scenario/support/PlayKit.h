#pragma once
// One real game for a play scenario: the whole runner on the game's own assets (a
// TestGame), driven headless at fixed 1/60 s frames, with its progress and lives in a
// SQLite settings file of its own. A scenario sets up the case in-process (which level,
// whether the scramble runs, where the donut hangs) and lets the real behaviours and the
// real physics play it out.
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "game/board/BlockMovingScript.h"
#include "game/flow/GameControlScript.h"
#include "game/flow/StatusControlScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/TestGame.h"

namespace play {

using GSE = StatusControlScript::GSE;

// Frames a slide takes from the tap until the tile rests on its new cell.
inline constexpr int kSlideFrames = 20;
// Frames a tap waits after a full-screen board or video closed, before it reaches anything.
inline constexpr int kHoldOffFrames = 31;
// Stored "CompleteScene" values that make a level the one played: level N is N - 2.
inline constexpr int kFirstLevel = -1;
inline constexpr int kBeforeLevel5 = 3;    // the first level with leaving pieces
inline constexpr int kBeforeLevel18 = 16;  // a black hole
inline constexpr int kBeforeLevel28 = 26;  // warps

struct PlayOptions {
    int completeScene = -1;  // stored "CompleteScene": the level played is this index + 1
    int remainLife = 6;      // stored "RemainLife"
    bool scramble = false;   // false: the level starts from its solved board (test mode)
    bool metPieces = true;   // the player has met every kind of piece (no introduction cards)
    // Further values a previous run would have left in the store.
    std::function<void(platform::SettingsStore&)> seed = nullptr;
    std::string inputFile = {};  // an --input replay the game plays from its first frame
    std::string levelCode = {};  // a level code played first (--level)
    std::string daily{};     // a day whose daily puzzle is played first (--daily YYYY-MM-DD)
    // The wall clock, in UTC ticks, and the zone's offset; the system's clock when unset.
    std::optional<std::int64_t> clockUtc = std::nullopt;
    std::int64_t clockOffset = 0;
    std::string language{};  // "ja" or "en" (--lang); English when empty
};

class PlayGame {
public:
    explicit PlayGame(PlayOptions options = {});
    PlayGame(const PlayGame&) = delete;
    PlayGame& operator=(const PlayGame&) = delete;

    // Closes the game and starts it again on the same settings file, as a player would.
    void Reopen();

    GameRunner& runner() { return game_.Runner(); }
    platform::ManualClock& Clock() { return game_.Clock(); }
    platform::Scene& scene() { return game_.Scene(); }
    const platform::LogCapture& log() const { return game_.Log(); }

    void Step(int frames = 1) { game_.Frames(frames); }
    // Steps until `done` holds, at most `limit` frames; returns how many frames ran, or -1
    // when it never held.
    int StepUntil(const std::function<bool()>& done, int limit);
    int StepUntilStatus(GSE status, int limit) { return StepUntil([=] { return Status() == status; }, limit); }
    // Builds and scrambles the level; true once the player may play it.
    bool WaitForPuzzle(int limit = 600) { return StepUntilStatus(GSE::MADE_PUZZLE, limit) >= 0; }

    static GSE Status() { return StatusControlScript::sGameStatus; }
    // The "status:" lines logged so far, without the prefix.
    std::vector<std::string> StatusLines() const { return game_.StatusLines(); }
    int CountStatus(const std::string& name) const { return game_.CountStatus(name); }

    GameControlScript& Controller();
    BlockMovingScript& Board();
    // The current level's pieces that are still in the scene.
    std::vector<platform::GameObject*> LivePieces();
    // The current level's piece made from this template, or null.
    platform::GameObject* Piece(const std::string& templateName);
    platform::GameObject& Donut();
    // The tile standing in a cell of the board grid.
    platform::GameObject& Tile(int line, int column);
    // Live objects made from a template, by their instance name "<template>(Clone)".
    int Instances(const std::string& templateName) { return game_.Instances(templateName); }

    // Starts the try as the roll button does, in-process.
    static void Roll() { StatusControlScript::SetGameStatus(GSE::GAME_START); }
    // Presses and releases the pointer at a world point through the real input path.
    void Tap(platform::Vec2 world);
    // A hanging (kinematic) donut moved before the try starts; it then drops from there.
    void HangDonutAt(platform::Vec3 world);

    // Changes the settings file as another program does (the settings command, a second game)
    // while this game runs.
    void StoreAsAnotherProgram(const std::function<void(platform::SettingsStore&)>& change) const;
    // The value in the settings file as a fresh reader of the file sees it.
    int StoredInt(const std::string& key, int missing = -100) const;
    std::string StoredString(const std::string& key, const std::string& missing = "<none>") const;

    // What the level label says now.
    std::string LevelLabel() { return scene().Find("LevelLabel")->text->text; }
    // Presses what a path names ("MenuButton/LevelSelect/LevelCell_2") where it stands.
    void Press(const std::string& path);
    // Retry, and before the roll the Give up of its question: the try is lost for a life.
    void GiveUpTheTry();
    // Plays the level in play by the hint button's finger and rolls; true on a win.
    bool WinByHints();
    // Whether a line logged so far starts with `prefix`.
    bool LoggedLineStarting(const std::string& prefix) const;
    bool LoggedAnError() const { return LoggedLineStarting("error: "); }

private:
    testing_support::TestGame game_;
};

// An instance name without its "(Clone)" suffix.
std::string TemplateOf(const platform::GameObject& object);

}  // namespace play
