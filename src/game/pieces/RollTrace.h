#pragma once
// The path of a roll as the player sees it: the donut's successive places from the tongs to
// where the try ended, and how it ended. The real roll records one (RollTrailScript) and the
// preview works one out (RollPreview) by the same rules, so the two can be compared point by
// point.
#include <vector>

#include "platform/Vec.h"

struct RollTrace {
    enum class End { None, Basket, Stuck, Fell, Swallowed, Looped, Unfinished };
    std::vector<platform::Vec2> points;
    End end = End::None;
    platform::Vec2 mark{0, 0};  // where it ended: the last place, or the hole that swallowed it
    bool captured = false;      // a black hole has it: no more places are taken

    // The donut's place at the start of a frame of play.
    void Add(platform::Vec2 p) {
        if (captured) return;
        if (points.empty() || points.back().x != p.x || points.back().y != p.y) points.push_back(p);
    }
    void Capture(platform::Vec2 hole) {
        if (captured) return;
        captured = true;
        mark = hole;
    }
    // The try ended with the donut at `p`.
    void Close(End how, platform::Vec2 p) {
        if (end != End::None) return;
        Add(p);
        end = captured ? End::Swallowed : how;
        if (!captured && !points.empty()) mark = points.back();
    }
    bool Closed() const { return end != End::None; }
};
