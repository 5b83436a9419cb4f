#pragma once
// The logical board of the current level: a grid of lines by columns where every cell holds
// exactly one tile object, one of them the empty tile. Every change of the arrangement of the
// board happens here; the tiles only animate what the grid already says.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/SceneMakeScript.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class BlockMovingScript : public platform::Behaviour {
public:
    // One-cell move of a tile; line 0 is the top line, so UP is toward the previous line.
    enum class Direction : std::int32_t { RIGHT = 0, LEFT = 1, UP = 2, DOWN = 3 };

    // One entry per tile. The entry travels with its tile when tiles slide, so line and column
    // keep the tile's cell on the solved board.
    class AllocateData {
    public:
        std::int32_t line = 0;
        std::int32_t column = 0;
        platform::ObjectRef blockObject;
        bool fixedObject = false;
    };

    std::int32_t mSdLine = 0;
    std::int32_t mSdColumn = 0;
    std::int32_t mSpaceLine = 0;
    std::int32_t mSpaceColumn = 0;
    SceneMakeScript* sms = nullptr;
    std::string history;
    // [mSdLine][mSdColumn]; entries are shared so a slide moves the entry, not a copy of it.
    std::vector<std::vector<std::shared_ptr<AllocateData>>> allocateDatas;

    // A player's tap that changed the board, kept so that it can be taken back.
    struct TakenTap {
        platform::ObjectRef tile;
        std::int32_t line = 0, column = 0;            // the tapped cell
        std::int32_t spaceLine = 0, spaceColumn = 0;  // the empty cell before the tap
        bool slid = false;
    };
    // The player's taps on this try, oldest first; emptied when a level is laid out.
    std::vector<TakenTap> takenTaps;

    void Awake() override;

    // Builds the grid from the level record whose cells already hold their tile objects.
    void SetOriginalAllocate(SceneMakeScript::SceneData& sd);
    // A player's tap on a tile object.
    void CallOnClickBlock(platform::GameObject* go);
    // A click on a cell address (line x, column y), as the scrambler replays them.
    void DummyOnClickBlcok(int x, int y);
    // Whether a click on (line, column) may slide.
    bool CheckBlock(int line, int column);
    // Slides the run from the clicked cell to the empty cell one cell toward the empty cell.
    void MoveBlock(int blockLine, int blockColumn, int spaceLine, int spaceColumn, bool motion);
    // The cell holding `go`, or (-1, -1).
    std::pair<std::int32_t, std::int32_t> GetBlockPosition(platform::GameObject* go) const;

    // Takes back the player's last tap: the run slides back with the same motion, a turn or
    // mirror is undone and a slide's move is given back. False when there is nothing to take
    // back or play does not allow it now (only while the puzzle is played and no tile moves).
    bool UndoLastTap();
    bool CanUndo() const;
    // Puts every tile exactly where its cell is and every slope at its turn as a plain angle,
    // and stops a refused tile's shake: slides add fractions of a cell and turns add angles,
    // so the same layout reached by other taps would stand a few bits apart. The roll (and
    // its preview) starts from this.
    void SettleForRoll();

private:
    // A player's tap that slid, turned and mirrored nothing: the tile shakes, a soft knock
    // sounds and, with no moves left, the counter board pulses. Nothing else changes.
    void AnswerRefusedTap(platform::GameObject* go);
    void RememberTap(TakenTap tap, bool slid);
    void RotateBlock(platform::GameObject* go);
    void FlipBloack(platform::GameObject* go);
};
