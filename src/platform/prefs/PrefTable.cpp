#include "platform/prefs/PrefTable.h"

#include <algorithm>

namespace triada {

const PrefValue* PrefTable::find(const std::string& key) const {
    auto it = slots_.find(key);
    if (it == slots_.end() || !it->second.value) return nullptr;
    return &*it->second.value;
}

std::vector<std::string> PrefTable::keys() const {
    std::vector<std::string> out;
    out.reserve(slots_.size());
    for (const auto& [key, slot] : slots_)
        if (slot.value) out.push_back(key);
    std::sort(out.begin(), out.end());
    return out;
}

void PrefTable::markDirty(Slot& slot, const std::string& key) {
    if (!trackChanges_ || slot.dirty) return;
    slot.dirty = true;
    dirty_.push_back(key);
}

void PrefTable::put(const std::string& key, PrefValue value) {
    auto it = slots_.find(key);
    if (it == slots_.end()) {
        it = slots_.emplace(key, Slot{std::move(value), false}).first;
        markDirty(it->second, key);
        return;
    }
    Slot& slot = it->second;
    if (slot.value && sameValue(*slot.value, value)) return;
    slot.value = std::move(value);
    markDirty(slot, key);
}

void PrefTable::erase(const std::string& key) {
    auto it = slots_.find(key);
    if (it == slots_.end() || !it->second.value) return;
    if (!trackChanges_) {
        slots_.erase(it);
        return;
    }
    it->second.value.reset();
    markDirty(it->second, key);
}

void PrefTable::clear() {
    slots_.clear();
    dirty_.clear();
    clearAll_ = trackChanges_;
}

void PrefTable::load(std::string key, PrefValue value) {
    slots_.insert_or_assign(std::move(key), Slot{std::move(value), false});
}

PrefBatch PrefTable::takeChanges() {
    PrefBatch batch;
    batch.clearAll = clearAll_;
    batch.changes.reserve(dirty_.size());
    for (std::string& key : dirty_) {
        auto it = slots_.find(key);
        Slot& slot = it->second;
        slot.dirty = false;
        const bool deleted = !slot.value;
        batch.changes.emplace_back(std::move(key), slot.value);
        if (deleted) slots_.erase(it);
    }
    dirty_.clear();
    clearAll_ = false;
    return batch;
}

} // namespace triada
