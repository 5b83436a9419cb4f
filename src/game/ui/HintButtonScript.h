#pragma once
// The hint button: points the finger at the next tap toward a win from the board as it
// stands, found on the board model (HintSearch) toward the nearest of the level's known
// winning layouts, within the moves left. When none is within them it says so and points at
// undo when the scrambled start still reaches one (undo is free), else at Retry. A level from
// a code that is none of the shipped levels has no proved win: the hint says so.
// H on a keyboard does the same. A hint marks the try (LevelRecords), which then earns at
// most one star.
#include <cstddef>
#include <string>

#include "game/board/BoardLookup.h"
#include "model/board/TapBoard.h"
#include "model/levels/Level.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class BlockMovingScript;

class HintButtonScript : public platform::Behaviour {
public:
    // The finger shown for a hint, by this name.
    static constexpr const char* kFingerName = "HintFinger";

    void Start() override;
    void Update(float dt) override;

    void OnClickHint();

    // The board model of the board in play: the scrambled start and the player's taps since;
    // false when it does not agree with the board in play.
    static bool ModelOfPlay(const BlockMovingScript& board, const model::Level& level, tapboard::TapBoard& out);

private:
    BlockMovingScript* Board();
    void Clear();
    void Point(platform::Vec3 at);
    // Shows `text` under the button for a few seconds.
    void Say(const std::string& text);

    BoardLookup board_;
    platform::ObjectRef finger_;
    platform::ObjectRef tryShown_;   // the empty tile of the try that the hint flag belongs to
    std::size_t tapsWhenShown_ = 0;  // the board's tap count when the hint was shown
    float messageLeft_ = 0;          // seconds the message stays
    std::size_t tapsSeen_ = 0;       // the board's tap count at the last frame
    float thinkingFor_ = 0;          // seconds since the board's last tap
};
