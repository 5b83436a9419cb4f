#include "platform/settings/CachedSettings.h"

#include <limits>

namespace platform {
namespace {

// The larger of two values when both are integers; otherwise the raise wins, as a plain write.
const SettingsStore::Value& Larger(const SettingsStore::Value& stored, const SettingsStore::Value& raise) {
    const auto* old = std::get_if<std::int64_t>(&stored);
    const auto* raised = std::get_if<std::int64_t>(&raise);
    return old != nullptr && raised != nullptr && *old > *raised ? stored : raise;
}

}  // namespace

int CachedSettings::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* number = std::get_if<std::int64_t>(&it->second);
    // A value put there by another tool may not fit an int; it is then as good as absent.
    if (number == nullptr || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*number);
}

std::string CachedSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* text = std::get_if<std::string>(&it->second);
    return text != nullptr ? *text : defaultValue;
}

void CachedSettings::SetInt(const std::string& key, int value) { Put(key, {Value{std::int64_t{value}}}); }

void CachedSettings::SetString(const std::string& key, const std::string& value) { Put(key, {Value{value}}); }

void CachedSettings::RaiseInt(const std::string& key, int value) {
    Put(key, {Value{std::int64_t{value}}, Rule::KeepLarger});
}

bool CachedSettings::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void CachedSettings::DeleteAll() {
    // An empty map already means the disk will be empty after the next save.
    if (values_.empty()) return;
    values_.clear();
    pending_.writes.clear();
    pending_.deleteAll = true;
}

bool CachedSettings::Save() {
    if (pending_.Empty()) return true;
    if (!Persist(pending_)) return false;
    if (rememberCommits_) notKept_.emplace_back(CommitCount(), std::move(pending_));
    pending_ = Changes{};
    return true;
}

void CachedSettings::ForgetCommitsUpTo(std::uint64_t commit) {
    std::erase_if(notKept_, [commit](const auto& kept) { return kept.first <= commit; });
}

void CachedSettings::PendAgainWhatIsNotKept() {
    Changes again;
    auto layOver = [&again](const Changes& later) {
        if (later.deleteAll) {
            again.deleteAll = true;
            again.writes.clear();
        }
        for (const auto& [key, write] : later.writes) {
            auto earlier = again.writes.find(key);
            if (earlier != again.writes.end() && earlier->second.rule == Rule::KeepLarger && write.rule == Rule::KeepLarger)
                earlier->second.value = Larger(earlier->second.value, write.value);
            else
                again.writes[key] = write;
        }
    };
    for (const auto& [commit, changes] : notKept_) layOver(changes);
    layOver(pending_);
    notKept_.clear();
    pending_ = std::move(again);
}

bool CachedSettings::Update(const std::function<void(SettingsStore&)>& change) {
    const bool locked = BeginUpdate();
    change(*this);
    const bool saved = Save();
    if (locked) EndUpdate();
    return saved;
}

bool CachedSettings::Refresh() { return TakeInOutsideChanges(); }

std::map<std::string, SettingsStore::Value> CachedSettings::All() const { return values_; }

void CachedSettings::TakeIn(const std::map<std::string, Value>& stored) {
    std::map<std::string, Value> now = pending_.deleteAll ? std::map<std::string, Value>{} : stored;
    for (const auto& [key, write] : pending_.writes) {
        auto old = now.find(key);
        if (write.rule == Rule::KeepLarger && old != now.end())
            old->second = Larger(old->second, write.value);
        else
            now[key] = write.value;
    }
    if (now == values_) return;
    values_ = std::move(now);
    ++outsideChanges_;
}

void CachedSettings::Put(const std::string& key, Write write) {
    auto it = values_.find(key);
    // variant equality compares the type first, so 5 and "5" differ.
    if (it != values_.end()) {
        if (it->second == write.value) return;
        // A raise to less than is held already changes nothing either.
        if (write.rule == Rule::KeepLarger && &Larger(it->second, write.value) == &it->second) return;
    }
    values_[key] = write.value;
    auto pending = pending_.writes.find(key);
    // A raise made over a pending plain write is the plain write of the larger value.
    if (pending != pending_.writes.end() && pending->second.rule == Rule::Replace) write.rule = Rule::Replace;
    pending_.writes[key] = std::move(write);
}

}  // namespace platform
