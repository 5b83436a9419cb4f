#include "game/ui/LevelSelectScript.h"

#include <string>

#include "game/flow/GameControlScript.h"
#include "game/flow/LevelRecords.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/SceneMakeScript.h"
#include "game/pieces/DefaultGOScript.h"
#include "game/ui/MenuScript.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Templates.h"

using S = StatusControlScript;

namespace {

constexpr int kLevels = 29;
constexpr int kColumns = 5;
constexpr float kPitch = 0.9f;
constexpr float kTop = 2.3f;  // the first line of cells, from the panel's centre

std::string CellName(int level) { return "LevelCell_" + std::to_string(level + 1); }

}  // namespace

void LevelSelectScript::Start() { Refresh(); }

void LevelSelectScript::MakeCells() {
    made_ = true;
    for (int level = 0; level < kLevels; ++level) {
        const int line = level / kColumns, column = level % kColumns;
        const platform::Vec3 centre = gameObject().WorldPosition();
        const platform::Vec3 at{centre.x + (column - (kColumns - 1) / 2.0f) * kPitch, centre.y + kTop - line * kPitch, 0};
        try {
            platform::GameObject& cell = scene().Instantiate("LevelCell", at, 0.0f, &gameObject());
            cell.SetName(CellName(level));
            if (cell.pointer) cell.pointer->onClick = [this, level] { Choose(level); };
        } catch (const platform::TemplateError& e) {
            platform::Log::Error(std::string("no level select: ") + e.what());
            return;
        }
    }
}

void LevelSelectScript::Refresh() {
    if (!made_) MakeCells();
    for (int level = 0; level < kLevels; ++level) {
        platform::GameObject* cell = gameObject().Find(CellName(level));
        if (cell == nullptr) continue;
        const bool open = LevelRecords::Open(level);
        const int stars = LevelRecords::Cleared(level) ? LevelRecords::BestStars(level) : 0;
        if (cell->sprite) cell->sprite->sprite = open ? "level_cell" : "level_cell_locked";
        if (platform::GameObject* number = cell->Find("Number"); number && number->text)
            number->text->text = open ? std::to_string(level + 1) : "";
        for (int s = 1; s <= LevelRecords::MAX_STARS; ++s)
            if (platform::GameObject* star = cell->Find("Star" + std::to_string(s))) {
                star->SetActive(LevelRecords::Cleared(level));
                if (star->sprite) star->sprite->sprite = s <= stars ? "star_full" : "star_empty";
            }
    }
}

void LevelSelectScript::Choose(std::int32_t level) {
    if (!LevelRecords::Open(level)) {
        platform::Log::Info("level " + std::to_string(level + 1) + " is locked");
        return;
    }
    auto close = [this] {
        if (platform::GameObject* menu = gameObject().Parent())
            if (auto* m = menu->GetBehaviour<MenuScript>()) m->OnClickClose();
    };
    if (level == S::sCurrentSceneNumber && S::sGameStatus == S::MADE_PUZZLE) {
        close();
        return;
    }
    // A level is left only while its puzzle waits for the player: not while it is built,
    // rolled or ending, nor while no life is left.
    if (S::sGameStatus != S::MADE_PUZZLE || S::GetMovingBlockStatus() != S::STOP) {
        platform::Log::Info("level select waits for the puzzle in play");
        return;
    }
    LevelRecords::sReplayLevel = LevelRecords::Cleared(level) ? level : -1;
    platform::Log::Info("level select: level " + std::to_string(level + 1));
    close();
    if (GameControlScript* gcs = S::gcs) {
        for (auto& piece : gcs->allPieces)
            if (platform::GameObject* go = piece.get())
                if (auto* exit = go->GetBehaviour<DefaultGOScript>()) exit->InvokeOnTime(DefaultGOScript::ERASE, 0.0f);
    }
    S::SetGameStatus(S::GO_TO_NEXT);
}
