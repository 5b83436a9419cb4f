/*
 * Takes a snapshot of the engine's scene as JSON and writes it to a file. DumpScene reads the
 * frame, screen and camera, then adds one entry for each object not yet destroyed; WriteSceneDump
 * turns that into text and reports a failed write through the log and its result.
 */
#include "app/SceneDump.h"

#include <cmath>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/files/WriteWhole.h"

nlohmann::json DumpScene(platform::Engine& engine) {
    using nlohmann::json;
    auto& scene = engine.GetScene();
    const auto& cam = scene.MainCamera();
    json out;
    out["frame"] = engine.FrameCount();
    out["screen"] = {engine.ScreenWidth(), engine.ScreenHeight()};
    out["camera"] = {{"size", cam.orthographicSize},
                     {"viewport", {cam.viewport.x, cam.viewport.y, cam.viewport.w, cam.viewport.h}},
                     {"position", {cam.position.x, cam.position.y}}};
    json objects = json::array();
    for (platform::GameObject* o : scene.Objects()) {
        // The scene's list can still hold objects already marked destroyed; they are left out of
        // the dump.
        if (o->IsDestroyed()) continue;
        auto p = o->WorldPosition();
        auto s = o->LocalScale();
        json behaviours = json::array();
        for (auto& b : o->Behaviours()) behaviours.push_back(b->TypeName());
        // The position is in world space, but the rotation and scale are the object's own local
        // values, so under a scaled or turned parent they differ from what is seen on screen.
        json entry = {{"name", o->Name()},
                      {"path", o->Path()},
                      {"position", {p.x, p.y, p.z}},
                      {"rotation", o->LocalRotation()},
                      {"scale", {s.x, s.y, s.z}},
                      {"active", o->IsActive()},
                      {"behaviours", behaviours}};
        if (o->text) entry["text"] = o->text->text;
        // An object without an enabled pointer gets no "tap" key at all, so a reader must test for
        // the key.
        if (o->pointer && o->pointer->enabled) {
            // What a finger can hit, in world units: a circle's diameter both ways.
            const platform::Vec3 w = o->WorldScale();
            const platform::Vec2 area =
                o->pointer->circle ? platform::Vec2{2 * o->pointer->radius, 2 * o->pointer->radius} : o->pointer->size;
            // A mirrored object has a negative scale, and a size must not be. A circle of radius
            // 0.5 under world scale (-2, 1) gives [2, 1].
            entry["tap"] = {area.x * std::abs(w.x), area.y * std::abs(w.y)};
        }
        objects.push_back(std::move(entry));
    }
    out["objects"] = std::move(objects);
    return out;
}

bool WriteSceneDump(platform::Engine& engine, const std::string& path) {
    std::string why;
    // dump(1) puts values on lines of their own, indented by one space a level, so two dumps can
    // be compared line by line.
    if (!platform::WriteWholeFile(path, DumpScene(engine).dump(1) + "\n", why)) {
        platform::Log::Error("scene dump not written to " + path + ": " + why);
        return false;
    }
    return true;
}
