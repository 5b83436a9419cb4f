/*
 * Posts the whole switch as one job, which holds its own copy of the name because the caller's
 * string may be gone when it runs.
 */
#include "game/flow/SceneSwitch.h"

#include "game/GameStatics.h"
#include "game/levels/ExtraLevels.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Templates.h"

void SwitchScene(const std::string& name, std::function<void()> beforeLoad) {
    platform::Engine& engine = platform::Engine::Current();
    // Posted: the scene is not emptied under the handler or the frame step that asked.
    engine.Post([&engine, name, beforeLoad = std::move(beforeLoad)] {
        platform::Scene& scene = engine.GetScene();
        scene.Clear();
        engine.SetPaused(false);
        // Both resets come before beforeLoad, or they would wipe what it sets up for the new
        // scene.
        ResetSceneStatics();
        gExtraLevels.clear();
        if (beforeLoad) beforeLoad();
        platform::Log::Info("scene: " + name);
        try {
            scene.LoadScene(name);
        } catch (const platform::TemplateError& e) {
            platform::Log::Error("cannot open the scene " + name + ": " + e.what());
            if (name != "game") scene.LoadScene("game");
        }
    });
}
