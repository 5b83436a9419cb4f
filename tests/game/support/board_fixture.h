#pragma once
// A small board built by hand: a bare engine (a TestGame) with a recording sound device, the "GameController"
// object with the status holder and the board grid, and tiles made from a layout of codes.
//   SP  empty tile       NO  plain tile       MF  mid-flat slope
//   RMF rotate tile      FMR flip tile        [..] the same, fixed in its cell
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Registration.h"
#include "game/board/BlockMovingScript.h"
#include "game/board/BlockScript.h"
#include "game/board/BlockTouchScript.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/SceneMakeScript.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "support/TestGame.h"

namespace board_test {

// Remembers every clip started, in order; clips last half a second.
class RecordingAudio : public platform::AudioDevice {
public:
    explicit RecordingAudio(std::vector<std::string>& played) : played_(played) {}
    double Play(const std::string& clip, float, int& channel) override {
        played_.push_back(clip);
        channel = 0;
        return 0.5;
    }
    void Stop(int) override {}
    double ClipLength(const std::string&) override { return 0.5; }

private:
    std::vector<std::string>& played_;
};

using Direction = BlockMovingScript::Direction;

// Records the order in which the board tells tiles to move.
struct MoveOrder {
    std::vector<std::pair<std::string, Direction>> calls;
};

class RecordingBlockScript : public BlockScript {
public:
    explicit RecordingBlockScript(MoveOrder* order) : order_(order) {}
    void MoveTo(Direction direction, bool motion) override {
        order_->calls.emplace_back(gameObject().audio->clip, direction);
        BlockScript::MoveTo(direction, motion);
    }

private:
    MoveOrder* order_;
};


// The instance name the builder gives each code's template.
inline std::string InstanceName(const std::string& code) {
    if (code == "SP") return "SpaceBlock_0_2_4(Clone)";
    if (code == "NO") return "BaseWoodTile_0_2(Clone)";
    if (code == "MF") return "SlopeMidFlat_0_2_1_1(Clone)";
    if (code == "RMF") return "RotateMidFlat_0_2_1_1_1(Clone)";
    if (code == "FMR") return "FlipMidRight_0_2_1_4_2(Clone)";
    ADD_FAILURE() << "unknown tile code " << code;
    return code;
}

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<testing_support::TestGame>(
            testing_support::TestGameBuilder().BareEngine(RegisterBoardBehaviours).Audio([this] {
                return std::make_unique<RecordingAudio>(played);
            }));
        auto& controller = Scene().CreateObject("GameController");
        controller.AddBehaviour<StatusControlScript>();
        bms = &controller.AddBehaviour<BlockMovingScript>();
    }
    void TearDown() override { game_.reset(); }

    platform::Engine& Engine() { return game_->Engine(); }
    platform::Scene& Scene() { return game_->Scene(); }
    void Frames(int n) { game_->Frames(n); }

    // Lays out `lines` (codes separated by spaces) as the builder would: cell centres on a
    // board 4 units wide with its top edge at y = 2, then hands the record to the grid.
    void Build(const std::vector<std::string>& lines, int moves = 5, bool recordOrder = false) {
        std::vector<std::vector<std::string>> codes;
        for (const std::string& line : lines) {
            std::vector<std::string> row;
            std::string::size_type start = 0;
            while (start < line.size()) {
                auto end = line.find(' ', start);
                if (end == std::string::npos) end = line.size();
                if (end > start) row.push_back(line.substr(start, end - start));
                start = end + 1;
            }
            codes.push_back(row);
        }
        const int L = static_cast<int>(codes.size());
        const int C = static_cast<int>(codes[0].size());
        const float s = 4.0f / static_cast<float>(C);
        StatusControlScript::sUnitScale = s;
        StatusControlScript::sMoveCounter = moves;

        sd.blockArray = Grid<SceneMakeScript::BlockCell>(L, C);
        home.assign(L, std::vector<platform::GameObject*>(C, nullptr));
        for (int l = 0; l < L; ++l) {
            for (int c = 0; c < C; ++c) {
                std::string code = codes[l][c];
                const bool fixed = code.front() == '[';
                if (fixed) code = code.substr(1, code.size() - 2);
                auto& tile = Scene().CreateObject(InstanceName(code));
                tile.SetWorldPosition({((c - C * 0.5f) + 0.5f) * s, 2.0f - (l + 0.5f) * s, 0});
                tile.SetLocalScale({s, s, s});
                tile.sprite.emplace();
                tile.sprite->mask = platform::MaskInteraction::VisibleInsideMask;
                tile.AddAudio().clip = CellClip(l, c);
                auto& board = Scene().CreateObject("Board", &tile);
                board.sprite.emplace();
                board.sprite->mask = platform::MaskInteraction::VisibleInsideMask;
                Scene().CreateObject("badge", &tile);  // neither turns nor mirrors
                if (recordOrder)
                    tile.AddBehaviour<RecordingBlockScript>(&order);
                else
                    tile.AddBehaviour<BlockScript>();
                tile.AddBehaviour<BlockTouchScript>();
                home[l][c] = &tile;
                auto& cell = sd.blockArray.at(l, c);
                cell.fixed = fixed;
                cell.sceneObject = &tile;
            }
        }
        bms->SetOriginalAllocate(sd);
    }

    static std::string CellClip(int line, int column) {
        return "tile_" + std::to_string(line) + "_" + std::to_string(column);
    }

    // The object the grid holds at a cell now.
    platform::GameObject* At(int line, int column) const {
        return bms->allocateDatas[line][column]->blockObject.get();
    }
    platform::GameObject* BoardChild(platform::GameObject* tile) const { return tile->Find("Board"); }
    platform::GameObject* Badge(platform::GameObject* tile) const { return tile->Find("badge"); }

    std::vector<std::string> played;
    MoveOrder order;
    BlockMovingScript* bms = nullptr;
    SceneMakeScript::SceneData sd;
    std::vector<std::vector<platform::GameObject*>> home;  // tiles by their solved cell

private:
    std::unique_ptr<testing_support::TestGame> game_;
};

}  // namespace board_test
