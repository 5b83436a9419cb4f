#pragma once
// Real file systems for the cases a settings file meets in the field: a small tmpfs that can
// be filled up, and a read-only view of a folder. Mounting needs privileges; where it is
// refused, Make* returns nothing and the test skips. The mount goes when the object does.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class ScratchMount {
public:
    static std::unique_ptr<ScratchMount> SmallDisk(const std::string& folder, int kilobytes) {
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return nullptr;
        return std::unique_ptr<ScratchMount>(new ScratchMount(folder));
    }
    static std::unique_ptr<ScratchMount> ReadOnlyView(const std::string& source, const std::string& folder) {
        if (mount(source.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return nullptr;
        auto view = std::unique_ptr<ScratchMount>(new ScratchMount(folder));
        if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) return nullptr;
        return view;
    }
    ~ScratchMount() { umount2(folder_.c_str(), MNT_DETACH); }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

private:
    explicit ScratchMount(std::string folder) : folder_(std::move(folder)) {}
    std::string folder_;
};

// Writes to `path` until the disk says it is full.
inline void FillDisk(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const std::vector<char> block(4096, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
}

}  // namespace testing_support
