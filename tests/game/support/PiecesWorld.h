#pragma once
// A small headless world for the piece behaviours: a bare engine (a TestGame: memory
// settings, silent audio, Box2D) fed from templates that each test writes into a scratch
// assets folder.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/flow/StatusControlScript.h"
#include "platform/Log.h"
#include "support/TempAssets.h"
#include "support/TestGame.h"

namespace pieces_test {

using GSE = StatusControlScript::GSE;

// The donut as the game's template builds it, at a given spot.
nlohmann::json DonutTemplate(float gravityScale = 1.0f);
// A static box (a floor, a wall) with no behaviour.
nlohmann::json BoxTemplate(float width, float height, bool trigger = false);

class PiecesWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes assets/templates/<name>.json into the scratch folder.
    void WriteTemplate(const std::string& name, const nlohmann::json& description);
    // Writes assets/sounds/<clip>.wav: silence of the given length, 22050 Hz mono 16-bit.
    void WriteSilentClip(const std::string& clip, int samples);
    // Copies a template of the game's own assets into the scratch folder.
    void CopyGameTemplate(const std::string& name);
    // "Donuts_0_1", and "FloatingDonut": the same donut without gravity, which stays where
    // it is put.
    void WriteDonutTemplates();

    platform::GameObject& Make(const std::string& templ, platform::Vec3 at);
    void Frame() { game_->Frames(1); }
    void Frames(int n) { game_->Frames(n); }
    platform::Scene& scene() { return game_->Scene(); }
    static void SetStatus(GSE gse) { StatusControlScript::SetGameStatus(gse); }
    static GSE Status() { return StatusControlScript::sGameStatus; }

    TempAssets assets_;
    std::unique_ptr<testing_support::TestGame> game_;
    platform::LogCapture* log_ = nullptr;  // the game's
};

}  // namespace pieces_test
