#pragma once
// Tells the player, on screen, when progress cannot be saved (a full disk, a read-only
// folder, a browser refusing storage): a strip at the top of the screen drops in, stays a
// few seconds and fades. It takes no taps and covers no control; play goes on under it.
//
// Once a run: a store that fails, recovers and fails again (a flaky disk, a lock held now
// and then) would otherwise nag, and the notice already says that saving comes back by
// itself, so a player told once knows what to expect.
#include "platform/Behaviour.h"
#include "platform/Vec.h"

class SaveNoticeScript : public platform::Behaviour {
public:
    // Frames between two looks at the store: a failed save is told within half a second.
    static constexpr int CHECK_EVERY = 30;
    // The notice's frames from its first: it drops in, holds, fades, and is gone.
    static constexpr int DROP_FRAMES = 12;
    static constexpr int FADE_START = 240;
    static constexpr int LAST_FRAME = 270;

    // The top edge of the top row (lives, level, Retry), set by the template: where the
    // screen is tall enough to show the notice above it, the notice stands there, centred,
    // covering nothing; on a 9:16 screen it covers the lives row beside Retry instead.
    float rowTop = 4.75f;

    void Update(float dt) override;

    bool Showing() const { return shownFor_ >= 0; }

private:
    void Show();
    void Animate();
    // Where the panel stands on this screen.
    platform::Vec3 Place() const;

    int untilCheck_ = 0;
    int shownFor_ = -1;  // frames since it appeared; -1 while hidden
    bool told_ = false;
    platform::Vec3 home_{};  // the template's place, over the top row
};
