#pragma once
// A settings store that hands every call to another one the test keeps: the engine owns this
// one, so the store behind it outlives the engine, and a test double overrides only what it
// changes.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/SettingsStore.h"

namespace testing_support {

class ForwardingStore : public platform::SettingsStore {
public:
    explicit ForwardingStore(std::shared_ptr<platform::SettingsStore> inner) : inner_(std::move(inner)) {}

    int GetInt(const std::string& k, int d) const override { return inner_->GetInt(k, d); }
    std::string GetString(const std::string& k, const std::string& d) const override { return inner_->GetString(k, d); }
    void SetInt(const std::string& k, int v) override { inner_->SetInt(k, v); }
    void SetString(const std::string& k, const std::string& v) override { inner_->SetString(k, v); }
    void RaiseInt(const std::string& k, int v) override { inner_->RaiseInt(k, v); }
    bool HasKey(const std::string& k) const override { return inner_->HasKey(k); }
    void DeleteAll() override { inner_->DeleteAll(); }
    bool Save() override { return inner_->Save(); }
    bool Update(const std::function<void(SettingsStore&)>& change) override { return inner_->Update(change); }
    bool Refresh() override { return inner_->Refresh(); }
    std::uint64_t OutsideChanges() const override { return inner_->OutsideChanges(); }
    bool Saving() const override { return inner_->Saving(); }
    std::map<std::string, Value> All() const override { return inner_->All(); }
    std::uint64_t CommitCount() const override { return inner_->CommitCount(); }

private:
    std::shared_ptr<platform::SettingsStore> inner_;
};

}  // namespace testing_support
