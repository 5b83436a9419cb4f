// The art of the controls and the thank-you screen as the templates name it: every sprite
// exists and is drawn in its own proportions, so no control shows up blank or stretched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;
const std::string kAssets = DONUT_SOURCE_ASSETS;

// Width and height on the SVG root, in pixels at 256 a world unit.
std::pair<double, double> SvgSize(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    auto attribute = [&](const std::string& key) {
        auto at = text.find(" " + key + "=\"", text.find("<svg"));
        return at == std::string::npos ? -1.0 : std::stod(text.substr(at + key.size() + 3));
    };
    return {attribute("width"), attribute("height")};
}

class ControlTemplate : public ::testing::TestWithParam<std::string> {};

TEST_P(ControlTemplate, EverySpriteExistsUnstretched) {
    std::ifstream in(kAssets + "/templates/" + GetParam() + ".json");
    ASSERT_TRUE(in) << GetParam();
    const json root = json::parse(in);
    int sprites = 0;
    std::function<void(const json&)> walk = [&](const json& o) {
        if (o.contains("sprite")) {
            ++sprites;
            const json& d = o["sprite"];
            const std::string name = d.is_string() ? d.get<std::string>() : d.value("sprite", "");
            SCOPED_TRACE(o.value("name", "?") + ": " + name);
            const std::string file = kAssets + "/sprites/" + name + ".svg";
            ASSERT_TRUE(std::filesystem::exists(file));
            auto [w, h] = SvgSize(file);
            ASSERT_GT(w, 0);
            ASSERT_GT(h, 0);
            if (d.is_object() && d.contains("size")) {
                EXPECT_NEAR(w / h, double(d["size"][0]) / double(d["size"][1]), 0.005);
            }
        }
        for (const auto& child : o.value("children", json::array())) walk(child);
    };
    walk(root);
    EXPECT_GT(sprites, 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlTemplate,
                         ::testing::Values("TryAgainButton", "DevControls", "FinishObject", "RollButton_0_5",
                                           "CounterBoard_0_6"),
                         [](const auto& info) { return info.param; });

}  // namespace
