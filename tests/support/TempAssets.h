#pragma once
// A throwaway assets folder for tests that need their own templates, scenes or sprites.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TempAssets {
public:
    TempAssets() {
        char pattern[] = "/tmp/donut-assets-XXXXXX";
        root_ = mkdtemp(pattern);
        for (const char* sub : {"templates", "scenes", "sprites", "sounds"})
            std::filesystem::create_directories(root_ + "/" + sub);
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::string& Root() const { return root_; }
    // Writes assets/<relative> with the given text, making folders on the way.
    void Write(const std::string& relative, const std::string& text) const {
        auto path = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::string root_;
};
