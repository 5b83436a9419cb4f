#pragma once
// How fast a try's end plays. Once the outcome of a try is certain, what the rules still need
// before its status (the donut's fall to the fall line, the pieces' exits, the build of the
// next try) plays several frames to each frame of real time, and the reason is shown at
// once; a win plays a little faster and a tap plays it as fast as a loss; a roll held down
// (the pointer or Space) plays at three times the speed. Every frame stays a fixed game frame,
// so statuses, their order and their frame counts are what they would be at real time: only
// the run loop's pace changes (platform::Pace), and headless runs do not follow it at all.
// Lives on "GameController" beside the controller, which tells it when a try has ended.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class DonutsScript;
class GameControlScript;

class TryPaceScript : public platform::Behaviour {
public:
    // Game frames per frame of real time.
    static constexpr float ROLL_HELD = 3.0f;
    static constexpr float TRY_LOST = 4.0f;
    static constexpr float WIN_SHOWN = 1.5f;
    static constexpr float TAPPED_ON = 4.0f;
    static constexpr float CREEPING = 60.0f;
    // A donut slower than this (world units per second, a 25th of the board's width) ...
    static constexpr float CREEP_SPEED = 0.15f;
    // ... for this many frames in a row is creeping: toward its rest, mostly.
    static constexpr std::int32_t CREEP_FRAMES = 30;

    void Awake() override;
    void Update(float dt) override;

    // The controller: the try has ended, won or lost, and the next try is being brought.
    void TryEnded(bool won);

    // The reason of a loss that is already certain while the donut is still in play: it has
    // left everything it could meet (below it, or beside it and moving away), or a black hole
    // has it. Nothing while it may still come to anything.
    static std::optional<std::string> CertainLoss(platform::GameObject& donut, const DonutsScript& script,
                                                  const std::vector<platform::ObjectRef>& pieces);

private:
    enum class Ending { None, Lost, Won };
    float RollPace(platform::GameObject& donut, const DonutsScript& script);
    float EndingPace();

    GameControlScript* controller = nullptr;
    Ending ending = Ending::None;
    bool tapped = false;
    std::int32_t creepFrames = 0;
};
