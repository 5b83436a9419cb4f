#pragma once
// The one holder of process-wide game state: the game status, the player's progress and
// lives (kept in the settings store), the level being played and its move allowance, the
// count of tiles in motion, and the warp and black-hole hand-overs to the donut. Every
// status change goes through SetGameStatus, which logs it and hands it to the controller.
// Lives on "GameController" beside the controller.
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class GameControlScript;

class StatusControlScript : public platform::Behaviour {
public:
    enum GSE : std::int32_t {
        BEFORE = 0,
        SCENE_META_DATA_MADE = 1,
        SCENE_DATA_MADE = 2,
        ORIGINAL_ALLOCATED = 3,
        ON_MAKING_PUZZLE = 4,
        MADE_PUZZLE = 5,
        GAME_START = 6,
        DONUTS_SLEEP = 7,
        DONUTS_FALL = 8,
        DONUTS_LOOP = 9,
        DONUTS_ZERO = 10,
        ADS_REWARDED = 11,
        ADS_SKIPPED = 12,
        ADS_FAILED = 13,
        ADS_REFUSED = 14,
        BASKET_IN = 15,
        GO_TO_NEXT = 16,
        ALL_CLEARED = 17,
        GAME_END = 18,
    };

    enum MBE : std::int32_t { STOP = 0, MOVING = 1 };

    static constexpr std::int32_t MAX_LIFE = 6;
    static constexpr std::int32_t OUT_OF_RANGE = 25;
    static constexpr std::int32_t NEARY_OUT_OF_RANGE = 20;

    // The values a fresh process starts from, named once: the fields below start from them
    // and ResetStatics puts them back (the two object references start and reset empty).
    struct Start {
        static constexpr float UNIT_HEIGHT = 10.0f;
        static constexpr float UNIT_WIDTH = 0.0f;
        static constexpr std::int32_t DEFAULT_BLOCK_NUMBER_HORIZONTAL = 4;
        static constexpr std::int32_t DEFAULT_UNIT_SIZE = 100;
        static constexpr float DEFAULT_VECTOR_Y = 2.0f;
        static constexpr float sUnitScale = 1.0f;
        static constexpr GSE sGameStatus = BEFORE;
        // -2 or less: not loaded from the store yet.
        static constexpr std::int32_t sCompleteSceneNumber = -10;
        static constexpr std::int32_t sCurrentSceneNumber = 0;
        static constexpr std::int32_t sMovingBlockCount = 0;
        // -2 or less: not loaded from the store yet.
        static constexpr std::int32_t sRemainlifeCount = -10;
        static constexpr bool sTestMode = false;
        static constexpr bool sWarpIn = false;
        static constexpr bool sBlackHoleIn = false;
        static constexpr std::int32_t sTouchCount = 0;
        static constexpr std::int32_t sMoveCounter = 0;
        static constexpr std::int32_t sRemainLifeStored = -10;
        static constexpr std::uint64_t sStoreChangesSeen = 0;
        static constexpr std::int32_t sFramesSinceStoreLook = 0;
        static constexpr GameControlScript* gcs = nullptr;
    };

    // --- process-wide state ---
    static inline float UNIT_HEIGHT = Start::UNIT_HEIGHT;
    static inline float UNIT_WIDTH = Start::UNIT_WIDTH;
    static inline std::int32_t DEFAULT_BLOCK_NUMBER_HORIZONTAL = Start::DEFAULT_BLOCK_NUMBER_HORIZONTAL;
    static inline std::int32_t DEFAULT_UNIT_SIZE = Start::DEFAULT_UNIT_SIZE;
    static inline float DEFAULT_VECTOR_Y = Start::DEFAULT_VECTOR_Y;
    static inline float sUnitScale = Start::sUnitScale;
    static inline GSE sGameStatus = Start::sGameStatus;
    static inline std::int32_t sCompleteSceneNumber = Start::sCompleteSceneNumber;
    static inline std::int32_t sCurrentSceneNumber = Start::sCurrentSceneNumber;
    static inline std::int32_t sMovingBlockCount = Start::sMovingBlockCount;
    static inline std::int32_t sRemainlifeCount = Start::sRemainlifeCount;
    static inline bool sTestMode = Start::sTestMode;
    static inline bool sWarpIn = Start::sWarpIn;
    static inline platform::ObjectRef sWarpOutObject;
    static inline bool sBlackHoleIn = Start::sBlackHoleIn;
    static inline platform::ObjectRef sBlackHoleObject;
    static inline std::int32_t sTouchCount = Start::sTouchCount;
    static inline std::int32_t sMoveCounter = Start::sMoveCounter;
    // The lives count as last read from or written to the store: a stored count that differs
    // was written by another program (a second game, the settings command) and is taken in.
    static inline std::int32_t sRemainLifeStored = Start::sRemainLifeStored;
    // The store's count of changes taken in from other programs when the copies were last synced.
    static inline std::uint64_t sStoreChangesSeen = Start::sStoreChangesSeen;
    static inline std::int32_t sFramesSinceStoreLook = Start::sFramesSinceStoreLook;
    // The controller that hears every status change; set when the holder is created.
    static inline GameControlScript* gcs = Start::gcs;

    // Every field above back to its start value (a process that plays more than one game).
    static void ResetStatics();

    // --- static operations ---
    static void SetGameStatus(GSE gse);
    static GSE GetGameStatus() { return sGameStatus; }
    static std::int32_t GetCompleteScene();
    static void SetCompleteScene();
    static std::int32_t GetRemainLife();
    static void SetRemainLife(std::int32_t diff);
    // Every life back, whatever the count was (a rewarded video).
    static void FillLives();
    // Brings the copies of progress and lives up to what other programs stored.
    static void TakeInStoredChanges();
    static void CountUpMovingBlock() { ++sMovingBlockCount; }
    static void CountDownMovingBlock() { --sMovingBlockCount; }
    static MBE GetMovingBlockStatus() { return sMovingBlockCount != 0 ? MOVING : STOP; }
    static void SetCurrentSceneNumber(std::int32_t sn) { sCurrentSceneNumber = sn; }
    static std::int32_t GetCurrentSceneNumber() { return sCurrentSceneNumber; }
    static void WarpIn(platform::ObjectRef warpOutObject);
    static void ResetTouchCount() { sTouchCount = 0; }
    static void UpTouchCount();
    static std::int32_t getTouchCount() { return sTouchCount; }
    static std::int32_t getMoveCounter() { return sMoveCounter; }
    // The log name of a status ("GAME_START").
    static const char* StatusName(GSE gse);

    // --- on the holder ---
    float GetUnitNumberHeight() const { return UNIT_HEIGHT / sUnitScale; }
    float GetUnitNumberWidth() const { return UNIT_WIDTH / sUnitScale; }
    float GetScale() const { return sUnitScale; }
    void SetUnitScale(float lScale) { sUnitScale = lScale; }

    void Awake() override;
    // Collects the lives the refill clock has earned since the last frame.
    void Update(float dt) override;
};
