/*
 * Plans one random gesture at a time and feeds it to the engine as pointer events over the coming
 * frames. Act starts a gesture only when plan_ is empty, then queues what is due; PlanGesture lays
 * the events out by absolute frame number, at points from PickPoint. Every draw comes from one
 * generator, so a seed repeats its play only against the same scenes.
 */
#include "reliability/support/MonkeyPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"

namespace reliability {
namespace {

using Kind = platform::PointerInput::Kind;

bool ActiveInTree(const platform::GameObject& o) {
    for (const platform::GameObject* p = &o; p; p = p->Parent())
        if (!p->IsActive() || p->IsDestroyed()) return false;
    return true;
}

}  // namespace

platform::Vec2 MonkeyPlayer::PickPoint(platform::Engine& engine) {
    const int w = engine.ScreenWidth(), h = engine.ScreenHeight();
    platform::Scene& scene = engine.GetScene();
    if (Chance(0.6)) {
        std::vector<platform::GameObject*> tappable;
        for (platform::GameObject* o : scene.Objects())
            if (o->pointer && o->pointer->enabled && ActiveInTree(*o)) tappable.push_back(o);
        if (!tappable.empty()) {
            // Between includes both ends, hence the - 1; the check for an empty list keeps the
            // range from becoming 0 to -1.
            platform::GameObject* o = tappable[static_cast<std::size_t>(Between(0, static_cast<int>(tappable.size()) - 1))];
            const platform::PointerArea& area = *o->pointer;
            // Half a unit to each side spans the full size of a box. For a circle it gives at most
            // half the radius on each axis, about 0.71 of the radius from the centre, so the point
            // stays inside.
            std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
            platform::Vec2 local = area.circle ? platform::Vec2{unit(random_) * area.radius, unit(random_) * area.radius}
                                               : platform::Vec2{unit(random_) * area.size.x, unit(random_) * area.size.y};
            platform::Vec2 screen = scene.MainCamera().WorldToScreen(o->LocalToWorld(local + area.offset), w, h);
            // Whole pixels, so the replay file holds exactly what was fed.
            return {std::round(screen.x), std::round(screen.y)};
        }
    }
    // Anywhere, a little past the edges included.
    return {static_cast<float>(Between(-8, w + 8)), static_cast<float>(Between(-8, h + 8))};
}

void MonkeyPlayer::PlanGesture(platform::Engine& engine, long long frame) {
    const platform::Vec2 p = PickPoint(engine);
    const int pick = Between(0, 99);
    if (pick < 50) {  // a tap
        plan_.push_back({frame, Kind::Press, p});
        // A delay of 0 puts press and release in the same frame.
        plan_.push_back({frame + Between(0, 6), Kind::Release, p});
    } else if (pick < 70) {  // a drag, one move a frame
        const platform::Vec2 q = PickPoint(engine);
        const int steps = Between(2, 12);
        plan_.push_back({frame, Kind::Press, p});
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            // The last step has t = 1 and lands on q: from x 100 to 200 in 4 steps the moves go to
            // 125, 150, 175 and 200.
            plan_.push_back({frame + i, Kind::Move, {std::round(p.x + (q.x - p.x) * t), std::round(p.y + (q.y - p.y) * t)}});
        }
        plan_.push_back({frame + steps + Between(0, 3), Kind::Release, q});
    } else if (pick < 80) {  // a long press, wandering a little
        const int hold = Between(30, 150);
        plan_.push_back({frame, Kind::Press, p});
        if (Chance(0.5)) plan_.push_back({frame + hold / 2, Kind::Move, PickPoint(engine)});
        plan_.push_back({frame + hold, Kind::Release, Chance(0.5) ? p : PickPoint(engine)});
    } else if (pick < 88) {  // a release with no press before it
        plan_.push_back({frame, Kind::Release, p});
    } else if (pick < 94) {  // a press never released (the next press comes anyway)
        plan_.push_back({frame, Kind::Press, p});
    } else if (pick < 97) {  // a pointer moving over the screen
        plan_.push_back({frame, Kind::Move, p});
    } else {  // several fingers in one frame
        for (int i = Between(2, 4); i > 0; --i) plan_.push_back({frame, Kind::Press, PickPoint(engine)});
        plan_.push_back({frame + Between(0, 2), Kind::Release, p});
    }
    // Stable, so events of one frame keep the order they were added in: a press stays before its
    // release, and a drag's last move before the release at the same point.
    std::stable_sort(plan_.begin(), plan_.end(), [](const Planned& a, const Planned& b) { return a.frame < b.frame; });
}

void MonkeyPlayer::Act(platform::Engine& engine) {
    const long long frame = static_cast<long long>(engine.FrameCount());
    if (plan_.empty() && Chance(0.3)) PlanGesture(engine, frame);
    // An event planned for this very frame goes out in the same call, and one whose frame has
    // passed goes out late rather than being lost.
    while (!plan_.empty() && plan_.front().frame <= frame) {
        Planned e = plan_.front();
        plan_.pop_front();
        // The record must carry the frame the event was really fed in, not the planned one.
        e.frame = frame;
        engine.GetInput().Queue({e.kind, e.screen});
        if (record_) record_->Append(frame, e.kind, e.screen);
        ++events_;
    }
}

}  // namespace reliability
