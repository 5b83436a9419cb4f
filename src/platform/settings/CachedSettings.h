#pragma once
// The part every settings store shares: the values live in memory, reads never touch the
// disk, and writes are remembered as pending until Save() hands them to Persist() in one
// go. The game saves every frame, so a write of the value (and type) already held is not
// a change, and a Save() with nothing pending does no work at all.
//
// A store whose file other programs write takes their values in (TakeIn) without losing
// what it has not committed yet: its pending writes stay on top, a raise only where it is
// still the larger value.
#include "platform/SettingsStore.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class CachedSettings : public SettingsStore {
public:
    enum class Rule { Replace, KeepLarger };
    struct Write {
        Value value;
        Rule rule = Rule::Replace;
    };
    // What a Save() must make durable: first wipe every key if asked, then these writes.
    struct Changes {
        bool deleteAll = false;
        std::map<std::string, Write> writes;
        bool Empty() const { return !deleteAll && writes.empty(); }
    };

    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void RaiseInt(const std::string& key, int value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteAll() override;
    bool Save() override;
    bool Update(const std::function<void(SettingsStore&)>& change) override;
    bool Refresh() override;
    std::uint64_t OutsideChanges() const override { return outsideChanges_; }
    bool Saving() const override { return true; }
    std::map<std::string, Value> All() const override;

protected:
    // Values already on disk, loaded when the store opens; not a pending change.
    void Load(std::map<std::string, Value> values) { values_ = std::move(values); }
    // The values as stored now, read again because another program may have changed them;
    // the pending changes are laid over them as their commit will lay them over the file.
    void TakeIn(const std::map<std::string, Value>& stored);
    const Changes& Pending() const { return pending_; }

    // For a host that keeps a copy of the file which other instances of the game write too
    // (a browser's storage shared by its tabs): every commit is remembered until the copy is
    // known to hold it, so that it can be laid again over a newer copy written elsewhere.
    void RememberCommits() { rememberCommits_ = true; }
    void ForgetCommitsUpTo(std::uint64_t commit);
    // The remembered commits go back under the pending changes, to be committed again.
    void PendAgainWhatIsNotKept();

    // Makes the changes durable all together or not at all; false keeps them pending.
    virtual bool Persist(const Changes& changes) = 0;
    // Opens a write transaction that the next Persist() commits, after taking in what is
    // stored now; false when the file cannot be locked (nothing is open then).
    virtual bool BeginUpdate() { return false; }
    // Ends a transaction BeginUpdate() opened that Persist() did not commit.
    virtual void EndUpdate() {}
    // Takes in other programs' commits, when there were any.
    virtual bool TakeInOutsideChanges() { return false; }

private:
    void Put(const std::string& key, Write write);

    std::map<std::string, Value> values_;
    Changes pending_;
    std::uint64_t outsideChanges_ = 0;
    bool rememberCommits_ = false;
    std::vector<std::pair<std::uint64_t, Changes>> notKept_;
};

}  // namespace platform
