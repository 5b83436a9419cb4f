// Where a binary finds its assets: installed under a prefix, in a build tree inside the
// sources, or in a build tree elsewhere that names them beside the binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Templates.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Layout {
    const char* name;
    const char* binary;                  // relative to the folder
    std::vector<const char*> assetDirs;  // folders that get a templates/ folder
    const char* markerNames = nullptr;   // written into <binary's folder>/donutdrop.assets
    const char* found;                   // expected, relative to the folder; "" for "assets"
};

class AssetsRoot : public ::testing::TestWithParam<Layout> {};

TEST_P(AssetsRoot, IsFoundForTheBinarysPlace) {
    const Layout& layout = GetParam();
    testing_support::TempFolder folder;
    const fs::path root = folder.Path();
    fs::create_directories((root / layout.binary).parent_path());
    std::ofstream(root / layout.binary) << "";
    for (const char* dir : layout.assetDirs) fs::create_directories(root / dir / "templates");
    if (layout.markerNames)
        std::ofstream((root / layout.binary).parent_path() / "donutdrop.assets") << (root / layout.markerNames).string() << "\n";
    const std::string expected = *layout.found ? (root / layout.found).string() : "assets";
    EXPECT_EQ(platform::Templates::AssetsRootFor((root / layout.binary).string(), "donutdrop"), expected) << layout.name;
}

INSTANTIATE_TEST_SUITE_P(
    Places, AssetsRoot,
    ::testing::Values(
        Layout{"installed", "usr/bin/donutdrop", {"usr/share/donutdrop"}, nullptr, "usr/share/donutdrop"},
        Layout{"installed, beside other programs' assets", "opt/bin/donutdrop", {"opt/share/donutdrop", "opt/assets"}, nullptr,
               "opt/share/donutdrop"},
        Layout{"a build tree in the sources", "src/build/donutdrop", {"src/assets"}, nullptr, "src/assets"},
        Layout{"a build tree elsewhere", "b/donutdrop", {"src/assets"}, "src/assets", "src/assets"},
        Layout{"a marker naming no assets", "b/donutdrop", {}, "src/assets", ""},
        Layout{"another program's share folder", "usr/bin/donutdrop", {"usr/share/othergame"}, nullptr, ""}));

}  // namespace
