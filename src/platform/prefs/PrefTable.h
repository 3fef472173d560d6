#pragma once

#include "platform/prefs/PrefBatch.h"
#include "platform/prefs/PrefValue.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace triada {

// The in-memory map behind a store. With change tracking on it remembers which keys differ
// from the last snapshot, so a commit only carries what really changed and a write of an
// unchanged value costs one lookup.
class PrefTable {
public:
    explicit PrefTable(bool trackChanges) : trackChanges_(trackChanges) {}

    const PrefValue* find(const std::string& key) const;
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    std::vector<std::string> keys() const;

    void put(const std::string& key, PrefValue value);
    void erase(const std::string& key);
    void clear();

    // Fills the table from disk without marking anything changed.
    void load(std::string key, PrefValue value);

    bool hasChanges() const { return clearAll_ || !dirty_.empty(); }
    // Everything changed since the previous call, as one batch; resets the tracking.
    PrefBatch takeChanges();

private:
    struct Slot {
        std::optional<PrefValue> value; // empty: deleted, deletion not yet taken
        bool dirty = false;
    };
    void markDirty(Slot& slot, const std::string& key);

    bool trackChanges_;
    std::unordered_map<std::string, Slot> slots_;
    std::vector<std::string> dirty_;
    bool clearAll_ = false;
};

} // namespace triada
