#pragma once
// The levels: the table of every level's solved board, the builder that lays one level out
// with its donut, controls, frame and basket, and the scrambler that replays the level's taps
// to turn the solved board into the puzzle. Lives on "GameController".
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/levels/Grid.h"
#include "model/levels/TileKinds.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Vec.h"

class BlockMovingScript;
class GameControlScript;
class StatusControlScript;

class SceneMakeScript : public platform::Behaviour {
public:
    // Tile kinds; each has its template (GetBlockName).
    using BN = model::BN;
    using enum model::BN;

    // One cell of a level board, with the tile the latest layout made for it.
    struct BlockCell : model::Cell {
        platform::ObjectRef sceneObject;  // the tile made by the latest layout of the level
    };

    // A level's solved board. Copies share the cells with the level table.
    class SceneData {
    public:
        Grid<BlockCell> blockArray;  // [line][column]
    };

    // A level's scramble: (line, column) taps in replay order.
    class PuzzleData {
    public:
        std::vector<std::pair<std::int32_t, std::int32_t>> puzzleArray;
    };

    // --- the level table, one entry per level index (built by MakeSceneData) ---
    static inline std::vector<SceneData> sSceneArray;
    static inline std::vector<std::int32_t> sDonutsPosion;
    static inline std::vector<std::int32_t> sBusketPosion;
    static inline std::vector<std::int32_t> sMoveCounter;
    static inline std::vector<PuzzleData> sPuzzleClickPosition;

    // The two points of the tutorial finger, from the latest layout.
    static inline platform::Vec3 sFingerDiff;
    static inline platform::Vec3 sFingerVector1;
    static inline platform::Vec3 sFingerVector2;

    // Every field above back to empty, as a fresh process starts.
    static void ResetStatics();

    // Number of levels.
    std::int32_t mSceneNumber = 29;
    // Taps still to replay in the running scramble.
    std::int32_t mPuzzleCounter = 0;

    // Collaborators on the same scene object, taken on creation.
    BlockMovingScript* bms = nullptr;
    StatusControlScript* scs = nullptr;
    GameControlScript* gcs = nullptr;

    void Awake() override;
    // Drives the scramble.
    void Update(float dt) override;

    // --- level table ---
    // Builds every level array afresh, then sets SCENE_META_DATA_MADE.
    void MakeSceneData();
    std::int32_t GetFinalSceneNumber() const { return mSceneNumber; }

    // --- builder ---
    // Lays out the level after the last completed one.
    SceneData MakeScene();
    // Lays out level `sceneNumber` (0 to 28) solved; an index outside the table builds nothing
    // and returns an empty board.
    SceneData MakeScene(std::int32_t sceneNumber);
    // Sets the unit scale for a board `widht` columns wide and returns the centre of the cell at
    // column pos_x, line pos_y; `height` is not used.
    platform::Vec3 GetPosition(std::int32_t widht, std::int32_t height, std::int32_t pos_x, std::int32_t pos_y);
    // The template path of a tile kind; "" for a kind without one.
    static std::string GetBlockName(BN bn);
    // Turns the "Board" children of `go` by rotateAngle degrees.
    void RotateChildObject(platform::GameObject* go, float rotateAngle);
    // Scales `go` to the unit scale and registers it with the controller.
    void PutObject(platform::GameObject* go);
    // Donut, tongs, roll button and move counter board.
    void PutDonuts(std::int32_t sceneNumber);
    // Frame and basket.
    // Places a control (roll button, counter board) above the board's column `column`, at y.
    platform::GameObject* PutControl(const std::string& path, int columns, int lines, int column, float y);
    void PutNail(std::int32_t sceneNumber);

    // --- scrambler ---
    // Starts replaying the current level's taps (none in test mode).
    void MakePuzzle();
};
