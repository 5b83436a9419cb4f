/*
 * Reports every Persist() as done without writing anything, so values last no longer than the
 * store object and the commit count stays 0.
 */
#include "platform/SettingsStore.h"
#include "platform/settings/CachedSettings.h"

namespace platform {
namespace {

class MemorySettings final : public CachedSettings {
public:
    std::uint64_t CommitCount() const override { return 0; }

protected:
    bool Persist(const Changes&) override { return true; }
};

}  // namespace

std::unique_ptr<SettingsStore> MakeMemorySettings() { return std::make_unique<MemorySettings>(); }

}  // namespace platform
