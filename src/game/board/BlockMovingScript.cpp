#include "game/board/BlockMovingScript.h"

#include <algorithm>

#include "game/board/BlockScript.h"
#include "game/board/BoardParts.h"
#include "game/flow/StatusControlScript.h"
#include "game/ui/CounterBoardScript.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

using board_parts::ForEachBoardChild;
using board_parts::NameContains;
using board_parts::PlaySound;

// The instance name of the empty-tile template; the empty cell is found by it.
const char* const kSpaceBlockName = "SpaceBlock_0_2_4(Clone)";
const char* const kCounterBoardName = "CounterBoard_0_6(Clone)";
// A soft knock, quieter than a slide, played by the board for every refused tap.
const char* const kRefuseSound = "refuse";

std::string CellText(int line, int column, const char* separator) {
    // Appended piece by piece: g++ 12 warns falsely about "(" + std::string in Release builds.
    std::string text = "(";
    text += std::to_string(line);
    text += separator;
    text += std::to_string(column);
    text += ')';
    return text;
}

// Turns and mirrors are the player's, heard and seen, once the puzzle is made; the
// scramble's happen silently and at once.
bool PlayersTurn() { return StatusControlScript::sGameStatus == StatusControlScript::GSE::MADE_PUZZLE; }

}  // namespace

void BlockMovingScript::Awake() {
    sms = gameObject().GetBehaviour<SceneMakeScript>();
}

void BlockMovingScript::SetOriginalAllocate(SceneMakeScript::SceneData& sd) {
    const auto& cells = sd.blockArray;
    mSdLine = cells.Lines();
    mSdColumn = cells.Columns();

    allocateDatas.assign(mSdLine, std::vector<std::shared_ptr<AllocateData>>(mSdColumn));
    for (int i = 0; i < mSdLine; ++i) {
        for (int j = 0; j < mSdColumn; ++j) {
            const auto& cell = cells.at(i, j);
            auto entry = std::make_shared<AllocateData>();
            entry->line = i;
            entry->column = j;
            entry->blockObject = cell.sceneObject;
            entry->fixedObject = cell.fixed;
            allocateDatas[i][j] = entry;
            if (entry->blockObject && entry->blockObject->Name() == kSpaceBlockName) {
                mSpaceLine = i;
                mSpaceColumn = j;
            }
        }
    }
    takenTaps.clear();
    waitingTap_ = platform::ObjectRef();
    StatusControlScript::SetGameStatus(StatusControlScript::GSE::ORIGINAL_ALLOCATED);
}

std::pair<std::int32_t, std::int32_t> BlockMovingScript::GetBlockPosition(platform::GameObject* go) const {
    std::pair<std::int32_t, std::int32_t> found{-1, -1};
    if (go == nullptr) return found;
    for (int i = 0; i < static_cast<int>(allocateDatas.size()); ++i)
        for (int j = 0; j < static_cast<int>(allocateDatas[i].size()); ++j)
            if (allocateDatas[i][j] && allocateDatas[i][j]->blockObject.get() == go) found = {i, j};
    return found;
}

bool BlockMovingScript::CheckBlock(int line, int column) {
    // A cell off the grid is refused like a tap outside the board, rather than read past
    // the grid's end.
    if (line < 0 || line >= mSdLine || column < 0 || column >= mSdColumn) {
        platform::Log::Info("out of block clicked");
        return false;
    }
    if (StatusControlScript::sMoveCounter <= 0) {
        platform::Log::Info("No moveCounter");
        return false;
    }
    if (line == mSpaceLine && column == mSpaceColumn) {
        platform::Log::Info("space block clicked");
        return false;
    }
    if (allocateDatas[line][column]->fixedObject) return false;

    if (line == mSpaceLine) {
        for (int c = std::min(column, mSpaceColumn); c < std::max(column, mSpaceColumn); ++c)
            if (allocateDatas[line][c]->fixedObject) return false;
        return true;
    }
    if (column == mSpaceColumn) {
        for (int l = std::min(line, mSpaceLine); l < std::max(line, mSpaceLine); ++l)
            if (allocateDatas[l][column]->fixedObject) return false;
        return true;
    }
    platform::Log::Info("No space line clicked");
    return false;
}

void BlockMovingScript::MoveBlock(int blockLine, int blockColumn, int spaceLine, int spaceColumn,
                                  bool motion) {
    std::shared_ptr<AllocateData> space = allocateDatas[spaceLine][spaceColumn];

    auto tellToMove = [motion](const std::shared_ptr<AllocateData>& entry, Direction direction) {
        platform::GameObject* tile = entry ? entry->blockObject.get() : nullptr;
        if (tile == nullptr) return;
        if (auto* block = tile->GetBehaviour<BlockScript>()) block->MoveTo(direction, motion);
    };

    // The tile next to the empty cell moves first, then each next one outward to the clicked one.
    if (blockLine != spaceLine) {
        const int step = blockLine > spaceLine ? 1 : -1;
        const Direction direction = blockLine < spaceLine ? Direction::DOWN : Direction::UP;
        for (int a = spaceLine;; a += step) {
            allocateDatas[a][blockColumn] = allocateDatas[a + step][blockColumn];
            tellToMove(allocateDatas[a][blockColumn], direction);
            if (a + step == blockLine) break;
        }
    } else if (blockColumn != spaceColumn) {
        const int step = blockColumn > spaceColumn ? 1 : -1;
        const Direction direction = blockColumn < spaceColumn ? Direction::RIGHT : Direction::LEFT;
        for (int a = spaceColumn;; a += step) {
            allocateDatas[spaceLine][a] = allocateDatas[spaceLine][a + step];
            tellToMove(allocateDatas[spaceLine][a], direction);
            if (a + step == blockColumn) break;
        }
    }

    // The clicked tile has not moved yet, so the empty tile takes the place it is leaving.
    const auto& clicked = allocateDatas[blockLine][blockColumn];
    if (space && space->blockObject && clicked && clicked->blockObject)
        space->blockObject->SetWorldPosition(clicked->blockObject->WorldPosition());

    allocateDatas[blockLine][blockColumn] = space;
    mSpaceLine = blockLine;
    mSpaceColumn = blockColumn;
}

void BlockMovingScript::CallOnClickBlock(platform::GameObject* go) {
    const auto [line, column] = GetBlockPosition(go);
    platform::Log::Info("clicked position:" + CellText(line, column, ", "));
    const std::string entry = "," + CellText(line, column, ",");
    const TakenTap taken{go, line, column, mSpaceLine, mSpaceColumn, false};

    const bool slides = CheckBlock(line, column);
    if (slides) {
        MoveBlock(line, column, mSpaceLine, mSpaceColumn, true);
        StatusControlScript::UpTouchCount();
        PlaySound(go);
        history += entry;
    }
    const bool turns = NameContains(go, "Flip") || NameContains(go, "Rotate");
    if (history.size() > 300) history.clear();
    if (turns) history += entry;
    platform::Log::Info("history:" + history);

    RotateBlock(go);
    FlipBloack(go);
    if (!slides && !turns) AnswerRefusedTap(go);
    RememberTap(taken, slides);
}

void BlockMovingScript::TapWhenStill(platform::GameObject* go) {
    if (go == nullptr || !PlayersTurn()) return;
    // One that waited was made first: it goes first, and may set tiles moving again.
    if (StatusControlScript::GetMovingBlockStatus() == StatusControlScript::MBE::STOP) ApplyWaitingTap();
    if (StatusControlScript::GetMovingBlockStatus() == StatusControlScript::MBE::MOVING) {
        platform::Log::Info(HasWaitingTap() ? "tap waits for the tiles to stop, in place of the one before"
                                            : "tap waits for the tiles to stop");
        waitingTap_ = go;
        return;
    }
    CallOnClickBlock(go);
}

void BlockMovingScript::Update(float) {
    if (!HasWaitingTap()) return;
    // The roll or the end of the try came first: the board takes no more taps.
    if (!PlayersTurn()) {
        waitingTap_ = platform::ObjectRef();
        return;
    }
    // The board's own step runs before its tiles' steps, so the tiles of the slide all start
    // in this frame and land together, as those of any tap do.
    if (StatusControlScript::GetMovingBlockStatus() == StatusControlScript::MBE::STOP) ApplyWaitingTap();
}

void BlockMovingScript::ApplyWaitingTap() {
    platform::GameObject* tile = waitingTap_.get();
    waitingTap_ = platform::ObjectRef();
    if (tile != nullptr && !tile->IsDestroyed()) CallOnClickBlock(tile);
}

void BlockMovingScript::AnswerRefusedTap(platform::GameObject* go) {
    platform::Log::Info("tap refused");
    // The empty cell is a hole, not a piece: nothing there to wobble.
    if (go != nullptr && go->Name() != kSpaceBlockName)
        if (auto* block = go->GetBehaviour<BlockScript>()) block->Shake();
    if (!gameObject().audio) gameObject().AddAudio();
    gameObject().audio->SetClip(kRefuseSound);
    gameObject().audio->Play();
    if (StatusControlScript::sMoveCounter > 0) return;
    if (platform::GameObject* sign = scene().Find(kCounterBoardName))
        if (auto* counter = sign->GetBehaviour<CounterBoardScript>()) counter->Pulse();
}

void BlockMovingScript::DummyOnClickBlcok(int x, int y) {
    platform::Log::Info("clicked position:" + CellText(x, y, ", "));
    if (CheckBlock(x, y)) MoveBlock(x, y, mSpaceLine, mSpaceColumn, false);

    // After a slide the empty tile stands here, so only a click that slid nothing turns a tile.
    if (x < 0 || x >= mSdLine || y < 0 || y >= mSdColumn || !allocateDatas[x][y]) return;
    platform::GameObject* tile = allocateDatas[x][y]->blockObject.get();
    RotateBlock(tile);
    FlipBloack(tile);
}

void BlockMovingScript::RotateBlock(platform::GameObject* go) {
    if (!NameContains(go, "Rotate")) return;
    if (PlayersTurn()) PlaySound(go);
    // A quarter turn clockwise as the player sees it; four taps bring the slope back.
    ForEachBoardChild(go, [](platform::GameObject& board) { board.SetLocalRotation(board.LocalRotation() - 90.0f); });
    if (auto* block = go->GetBehaviour<BlockScript>()) block->ShowTurn(PlayersTurn());
}

void BlockMovingScript::FlipBloack(platform::GameObject* go) {
    if (!NameContains(go, "Flip")) return;
    if (PlayersTurn()) PlaySound(go);
    platform::Log::Info("Flip");
    ForEachBoardChild(go, [](platform::GameObject& board) {
        const platform::Vec3 s = board.LocalScale();
        board.SetLocalScale({-s.x, s.y, s.z});
    });
    if (auto* block = go->GetBehaviour<BlockScript>()) block->ShowFlip(PlayersTurn());
}
