#pragma once

#include "platform/prefs/PrefTable.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada {

// A store that lives only in memory; for tests and headless runs that must not touch disk.
class MemoryPreferencesStore final : public PreferencesStore {
public:
    void deleteKey(const std::string& key) override { table_.erase(key); }
    void deleteAll() override { table_.clear(); }
    bool hasKey(const std::string& key) const override { return table_.contains(key); }
    std::vector<std::string> keys() const override { return table_.keys(); }

    void endFrame(double) override {}
    void commitNow() override {}
    void close() override {}

protected:
    const PrefValue* find(const std::string& key) const override { return table_.find(key); }
    void put(const std::string& key, PrefValue&& value) override { table_.put(key, std::move(value)); }

private:
    PrefTable table_{false};
};

} // namespace triada
