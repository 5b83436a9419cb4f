// Lays out one level in its solved form: a tile per cell, the donut with its tongs, roll
// button and move counter above the board, and a frame around it with the basket below.
#include <algorithm>
#include <string>

#include "game/board/BlockMovingScript.h"
#include "game/flow/GameControlScript.h"
#include "game/flow/LevelRecords.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/LevelLookup.h"
#include "game/levels/SceneMakeScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Templates.h"

using platform::GameObject;
using platform::Vec3;

namespace {

const char* const kFixedTileSprite = "fix_block_tile";

// A piece whose template is missing is logged and left out, so one broken asset does not
// stop the level from being built.
GameObject* Place(platform::Scene& scene, const std::string& path, Vec3 position, float rotation) {
    // MakeScene has already logged a kind with no template, so an empty path passes quietly here.
    if (path.empty()) return nullptr;
    try {
        return &scene.Instantiate(path, position, rotation);
    } catch (const platform::TemplateError& e) {
        // Callers get null for a failed piece, which PutObject and RotateChildObject accept, so
        // the result can be handed straight on.
        platform::Log::Error("cannot place " + path + ": " + e.what());
        return nullptr;
    }
}

// Half the width a placed piece's sprite covers, in world units.
float HalfWidth(const GameObject& go) {
    if (!go.sprite) return 0.0f;
    // A mirrored piece has a negative x scale, and its width must still count as positive: size 2
    // at scale -0.5 gives a half width of 0.5.
    const float scale = go.WorldScale().x;
    return 0.5f * go.sprite->size.x * (scale < 0 ? -scale : scale);
}

// Whether a piece standing at x stays whole inside the picture the camera shows.
bool FitsOnScreen(const GameObject& go, float x) {
    auto& engine = platform::Engine::Current();
    const platform::Rect seen = engine.GetScene().MainCamera().VisibleWorld(engine.ScreenWidth(), engine.ScreenHeight());
    // With no visible width there is nothing to measure against, so the piece counts as fitting
    // and PutControl leaves it where it stands.
    if (seen.w <= 0) return true;
    const float half = HalfWidth(go);
    return x - half >= seen.x && x + half <= seen.x + seen.w;
}

// The nearest x to `x` at which the piece is seen whole.
float KeptOnScreen(const GameObject& go, float x) {
    auto& engine = platform::Engine::Current();
    const platform::Rect seen = engine.GetScene().MainCamera().VisibleWorld(engine.ScreenWidth(), engine.ScreenHeight());
    const float half = HalfWidth(go);
    if (seen.w <= 2 * half) return x;
    return std::clamp(x, seen.x + half, seen.x + seen.w - half);
}

void ShowInsideMaskOnly(GameObject* go) {
    if (go->sprite) go->sprite->mask = platform::MaskInteraction::VisibleInsideMask;
}

}  // namespace

void SceneMakeScript::Awake() {
    auto& go = gameObject();
    bms = go.GetBehaviour<BlockMovingScript>();
    scs = go.GetBehaviour<StatusControlScript>();
    gcs = go.GetBehaviour<GameControlScript>();
}

std::string SceneMakeScript::GetBlockName(BN bn) { return model::TileTemplateName(bn); }

// Every call also sets the shared unit scale, which PutObject later reads, so a position has to be
// asked for before a piece is scaled. Cells are centred on x = 0: with 6 columns, column 0 lies at
// -2.5 units and column 5 at +2.5. Columns and lines outside the board are valid too, and the
// frame and controls rely on that.
Vec3 SceneMakeScript::GetPosition(std::int32_t widht, std::int32_t height, std::int32_t pos_x, std::int32_t pos_y) {
    // Both sides are cast first, since an integer division would drop the fraction of the scale.
    float scale = static_cast<float>(StatusControlScript::DEFAULT_BLOCK_NUMBER_HORIZONTAL) / static_cast<float>(widht);
    if (scs == nullptr) scs = gameObject().GetBehaviour<StatusControlScript>();
    if (scs != nullptr)
        scs->SetUnitScale(scale);
    else
        StatusControlScript::sUnitScale = scale;
    // Read back from the shared value, so positions use the same scale that PutObject applies to
    // the pieces.
    const float s = StatusControlScript::sUnitScale;
    // Single precision, in this order, so every piece lands on the same float as its neighbours.
    float x = ((static_cast<float>(pos_x) - static_cast<float>(widht) * 0.5f) + 0.5f) * s;
    float y = StatusControlScript::DEFAULT_VECTOR_Y - (static_cast<float>(pos_y) + 0.5f) * s;
    return Vec3{x, y, 0.0f};
}

// Adds to the present rotation, so a second call turns the boards further. Only direct children
// are looked at, and "Board" may stand anywhere in their names.
void SceneMakeScript::RotateChildObject(GameObject* go, float rotateAngle) {
    if (go == nullptr) return;
    for (GameObject* child : go->Children())
        if (child->Name().find("Board") != std::string::npos)
            child->SetLocalRotation(child->LocalRotation() + rotateAngle);
}

// Multiplies the scale the template came with, so it must run once per piece; a second call would
// scale it again.
void SceneMakeScript::PutObject(GameObject* go) {
    if (go == nullptr) return;
    go->SetLocalScale(go->LocalScale() * StatusControlScript::sUnitScale);
    if (gcs == nullptr) gcs = gameObject().GetBehaviour<GameControlScript>();
    if (gcs != nullptr)
        gcs->RegisterObject(go);
    else
        platform::Log::Error("SceneMakeScript: no GameControlScript to register " + go->Name());
}

SceneMakeScript::SceneData SceneMakeScript::MakeScene() {
    // The level after the last cleared one, unless a cleared level is being played again.
    return MakeScene(LevelRecords::LevelToBuild());
}

SceneMakeScript::SceneData SceneMakeScript::MakeScene(std::int32_t sceneNumber) {
    SceneData sd;
    if (sceneNumber < 0 || sceneNumber >= static_cast<std::int32_t>(sSceneArray.size())) {
        platform::Log::Error("no level with index " + std::to_string(sceneNumber));
        return sd;
    }
    sd.blockArray = sSceneArray[sceneNumber].blockArray;
    StatusControlScript::sCurrentSceneNumber = sceneNumber;
    StatusControlScript::sMoveCounter = sMoveCounter[sceneNumber];
    LevelLookup::LookUpCurrent(sceneNumber);

    const int lines = sd.blockArray.Lines();
    const int columns = sd.blockArray.Columns();
    for (int y = 0; y < lines; ++y) {
        for (int x = 0; x < columns; ++x) {
            BlockCell& cell = sd.blockArray.at(y, x);
            Vec3 pos = GetPosition(columns, lines, x, y);
            std::string path = GetBlockName(cell.kind);
            if (path.empty())
                platform::Log::Error("tile kind " + std::to_string(cell.kind) + " has no template; cell (" +
                                     std::to_string(y) + "," + std::to_string(x) + ") left empty");
            GameObject* tile = Place(scene(), path, pos, 0.0f);
            cell.sceneObject = tile;
            if (tile == nullptr) continue;
            RotateChildObject(tile, cell.angle);
            if (cell.fixed) {
                if (tile->sprite)
                    tile->sprite->sprite = kFixedTileSprite;
                else
                    platform::Log::Error(tile->Name() + " has no sprite to mark as fixed");
            }
            PutObject(tile);
            // Until the puzzle is made the tiles show only inside the board's masks.
            ShowInsideMaskOnly(tile);
            for (GameObject* child : tile->Children()) {
                ShowInsideMaskOnly(child);
                for (GameObject* grandchild : child->Children()) ShowInsideMaskOnly(grandchild);
            }
        }
    }

    sFingerDiff = (GetPosition(columns, lines, 0, 2) - GetPosition(columns, lines, 0, 1)) / 3.0f;
    PutDonuts(sceneNumber);
    PutNail(sceneNumber);
    StatusControlScript::SetGameStatus(StatusControlScript::SCENE_DATA_MADE);
    sFingerVector1 = GetPosition(columns, lines, 0, 2) + sFingerDiff;
    return sd;
}

void SceneMakeScript::PutDonuts(std::int32_t sceneNumber) {
    const auto& grid = sSceneArray[sceneNumber].blockArray;
    const int lines = grid.Lines();
    const int columns = grid.Columns();
    const int d = sDonutsPosion[sceneNumber];

    Vec3 p0 = GetPosition(columns, lines, d, -2);
    Vec3 p1 = GetPosition(columns, lines, d + 1, 0);
    Vec3 donut = p0 + (p1 - p0) / 4.0f;
    PutObject(Place(scene(), "Donuts_0_1", donut, 0.0f));
    PutObject(Place(scene(), "Tong_0_4", donut, 0.0f));

    // The roll button stands one column left of the donut; only where that would be off the
    // screen (a donut over the first column) does it take the same place on the right.
    GameObject* roll = PutControl("RollButton_0_5", columns, lines, d - 1, donut.y);
    const bool rollOnRight = roll != nullptr && !FitsOnScreen(*roll, roll->WorldPosition().x) &&
                             FitsOnScreen(*roll, GetPosition(columns, lines, d + 1, -2).x);
    if (rollOnRight) roll->SetWorldPosition({GetPosition(columns, lines, d + 1, -2).x, donut.y, 0.0f});
    sFingerVector2 = (roll != nullptr ? roll->WorldPosition() : Vec3{GetPosition(columns, lines, d - 1, -2).x, donut.y, 0.0f}) +
                     sFingerDiff;
    // The counter board keeps to the roll button's side, one column further out, so the two never
    // swap sides from level to level; over the frame's column it is pulled in just far enough to
    // be seen whole.
    if (GameObject* counter = PutControl("CounterBoard_0_6", columns, lines, rollOnRight ? d + 2 : d - 2, donut.y))
        counter->SetWorldPosition({KeptOnScreen(*counter, counter->WorldPosition().x), donut.y, 0.0f});
}

GameObject* SceneMakeScript::PutControl(const std::string& path, int columns, int lines, int column, float y) {
    GameObject* control = Place(scene(), path, {GetPosition(columns, lines, column, -2).x, y, 0.0f}, 0.0f);
    PutObject(control);
    return control;
}

// Walks a grid one cell larger than the board on each side. Frame column fx stands for board
// column fx - 1, so with 6 columns fx runs from 0 to 7, covering board columns -1 to 6; rows work
// the same way.
void SceneMakeScript::PutNail(std::int32_t sceneNumber) {
    const auto& grid = sSceneArray[sceneNumber].blockArray;
    const int lines = grid.Lines();
    const int columns = grid.Columns();
    const int d = sDonutsPosion[sceneNumber];
    const int b = sBusketPosion[sceneNumber];
    const int lastRow = lines + 1;
    const int lastColumn = columns + 1;

    for (int fy = 0; fy <= lastRow; ++fy) {
        for (int fx = 0; fx <= lastColumn; ++fx) {
            const bool top = fy == 0, bottom = fy == lastRow;
            const bool left = fx == 0, right = fx == lastColumn;
            // Everything inside the ring is the board itself, already tiled by MakeScene.
            if (!(top || bottom || left || right)) continue;

            const char* path = "Nail_0_2_3";
            float rotation = 0.0f;
            // Corners come first, since a corner cell is also top or bottom and would otherwise be
            // given a straight edge piece.
            if (top && left) {
                path = "Nail3_0_2_3_2";
            } else if (top && right) {
                path = "Nail3_0_2_3_2", rotation = -90.0f;
            } else if (bottom && left) {
                path = "Nail3_0_2_3_2", rotation = 90.0f;
            } else if (bottom && right) {
                path = "Nail3_0_2_3_2", rotation = 180.0f;
            } else if (top) {
                // The opening the donut drops through.
                if (fx == d + 1) path = "Nail2_0_2_3_1";
            } else if (bottom) {
                // The whole bottom row uses the piece that marks the opening at the top, turned
                // half round; the basket's column gets no special one.
                path = "Nail2_0_2_3_1", rotation = 180.0f;
            } else if (left) {
                rotation = 90.0f;
            } else {
                rotation = -90.0f;
            }

            Vec3 pos = GetPosition(columns, lines, fx - 1, fy - 1);
            if (bottom && fx == b + 1) {
                // One line below the bottom frame row, then raised by 0.5 world units; that lift
                // is not multiplied by the unit scale, so it is the same on every board width.
                Vec3 basket = GetPosition(columns, lines, b, lines + 1) + Vec3{0.0f, 0.5f, 0.0f};
                PutObject(Place(scene(), "Basket_0_2_5", basket, 0.0f));
            }
            PutObject(Place(scene(), path, pos, rotation));
        }
    }
}
