#pragma once

#include "platform/prefs/PrefBatch.h"
#include "platform/prefs/PrefValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace triada {

// The in-memory map behind a store. The game rewrites ~180 keys every frame, nearly all with
// the value they already hold, so a write is one hash probe and a compare: an open-addressing
// index over a flat slot array. With change tracking on, the table remembers which slots
// differ from the last snapshot, so a commit only carries what really changed.
class PrefTable {
public:
    explicit PrefTable(bool trackChanges) : trackChanges_(trackChanges) {}

    const PrefValue* find(const std::string& key) const;
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    std::vector<std::string> keys() const;

    void put(const std::string& key, PrefValue&& value);
    void erase(const std::string& key);
    void clear();

    // Fills the table from disk without marking anything changed.
    void load(std::string key, PrefValue value);

    bool hasChanges() const { return clearAll_ || !dirty_.empty(); }
    // Everything changed since the previous call, as one batch; resets the tracking.
    PrefBatch takeChanges();

private:
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    // A deleted key keeps its slot with an empty value, so slots never move in the index;
    // the game's key set is fixed and small, and deleteAll drops everything.
    struct Slot {
        std::string key;
        std::uint64_t hash;
        std::optional<PrefValue> value;
        bool dirty = false;
    };

    static std::uint64_t hashKey(const std::string& key);
    std::uint32_t lookup(const std::string& key, std::uint64_t hash) const;
    std::uint32_t insert(const std::string& key, std::uint64_t hash, PrefValue value);
    void rebuildIndex(std::size_t buckets);
    void markDirty(std::uint32_t slot);

    bool trackChanges_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> index_; // power-of-two size, linear probing, kNoSlot = empty
    std::vector<std::uint32_t> dirty_;
    bool clearAll_ = false;
};

} // namespace triada
