#pragma once
// The last roll's trail and the roll preview, drawn over the board. While the donut rolls its
// places are recorded; once the try has ended (won or lost) the next try of that same level
// shows them faintly, a dotted line from the tongs to where it ended with a small mark there,
// until the player rolls again. The preview button hands over a worked-out roll, drawn the
// same way but brighter. On the first try of a level there is no trail.
#include <cstdint>
#include <vector>

#include "game/flow/StatusControlScript.h"
#include "game/pieces/RollTrace.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class RollTrailScript : public platform::Behaviour {
public:
    // The scene object that carries it, by this name.
    static constexpr const char* kObjectName = "RollTrail";

    // The roll of the last try that ended, and its level (-1: none yet in this run).
    static inline RollTrace sLastTrace;
    static inline std::int32_t sLastLevel = -1;

    void Update(float dt) override;

    // The try ended with this status: the recorded roll becomes the last one.
    static void EndOfTry(platform::Scene& scene, StatusControlScript::GSE how);
    // Draws a preview over the board (and takes the last trail away); Clear takes it away.
    void ShowPreview(const RollTrace& preview);
    void ClearPreview();
    bool ShowingPreview() const { return showing_ == Showing::Preview; }
    bool ShowingTrail() const { return showing_ == Showing::Trail; }
    // The dots and the mark drawn now.
    const std::vector<platform::ObjectRef>& Drawn() const { return drawn_; }

private:
    enum class Showing { Nothing, Trail, Preview };
    void Draw(const RollTrace& trace, Showing as);
    void Clear();

    RollTrace recording_;
    bool recording = false;
    platform::ObjectRef donut_;
    std::vector<platform::ObjectRef> drawn_;
    Showing showing_ = Showing::Nothing;
};
