#pragma once
// The preview button, beside the hint button: while no tile moves it shows the path the donut
// would take if the player rolled now (RollPreview, drawn by RollTrailScript), worked out over
// the next few frames, a slice a frame. P on a keyboard does the same. A preview marks the try
// (LevelRecords), which then earns at most two stars. A tap takes the preview away.
#include <cstddef>
#include <memory>

#include "game/board/BoardLookup.h"
#include "game/pieces/RollPreview.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class RollTrailScript;

class PreviewButtonScript : public platform::Behaviour {
public:
    // Frames of the roll worked out in one frame of the game: a whole roll of the longest
    // level in well under the 30 ms a preview may take, none of its frames late.
    static constexpr int FRAMES_PER_SLICE = 400;

    void Start() override;
    void Update(float dt) override;

    void OnClickPreview();

    // The preview being worked out or shown, null when there is none.
    const RollPreview* Preview() const { return preview_.get(); }

private:
    RollTrailScript* Trail();
    void Drop();

    BoardLookup board_;
    std::unique_ptr<RollPreview> preview_;
    bool shown_ = false;
    std::size_t tapsWhenAsked_ = 0;
    platform::ObjectRef tryShown_;  // the empty tile of the try that the preview flag belongs to
};
