/*
 * Two stores without a file, both built on CachedSettings, which holds the values and the pending
 * changes. They differ in how Persist() answers, and so in what Save() tells its caller.
 */
#include "platform/settings/MemorySettings.h"

#include "platform/Log.h"
#include "platform/settings/CachedSettings.h"

namespace platform {
namespace {

class MemorySettings final : public CachedSettings {
public:
    std::uint64_t CommitCount() const override { return 0; }

protected:
    // Success makes Save() drop the pending changes, so they do not pile up.
    bool Persist(const Changes&) override { return true; }
};

class UnsavedSettings final : public CachedSettings {
public:
    explicit UnsavedSettings(std::string path) : path_(std::move(path)) {}
    std::uint64_t CommitCount() const override { return 0; }

protected:
    bool Persist(const Changes&) override {
        // The game saves every frame; one line is enough to tell what is going on.
        if (!reported_) {
            Log::Error("settings: changes are not saved: " + path_ + " could not be opened");
            reported_ = true;
        }
        // False makes Save() keep the changes pending, so a later Save() asks again and fails
        // again.
        return false;
    }

private:
    std::string path_;
    bool reported_ = false;
};

}  // namespace

std::unique_ptr<SettingsStore> MakeMemorySettings() { return std::make_unique<MemorySettings>(); }

std::unique_ptr<SettingsStore> MakeUnsavedSettings(const std::string& path) {
    return std::make_unique<UnsavedSettings>(path);
}

}  // namespace platform
