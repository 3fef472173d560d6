/*
 * Maps keys to values through slots_, which holds entries in insertion order, and index_, which
 * holds slot numbers placed by hash. Callers hash the key once and pass that hash on; insert()
 * does not look for duplicates, so it must only follow a lookup() that found nothing. put() and
 * erase() report real differences to markDirty(), and takeChanges() turns the marked slots into a
 * batch. Slot numbers stay valid until clear(), which empties slots, index and dirty list
 * together.
 */
#include "platform/prefs/PrefTable.h"

#include <algorithm>
#include <cstring>

namespace triada {

std::uint64_t PrefTable::hashKey(const std::string& key) {
    // Word-at-a-time multiply/xor mix; keys are short ASCII names such as "StSc12f".
    const char* p = key.data();
    std::size_t n = key.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    while (n >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
        p += 8;
        n -= 8;
    }
    // The last 0-7 bytes as two overlapping loads, not a byte copy through memory.
    std::uint64_t w = 0;
    if (n >= 4) {
        // For n = 6 the loads cover bytes 0-3 and 2-5, so no byte is left out.
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        w = (std::uint64_t{a} << 32) | b;
    } else if (n > 0) {
        const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
        // The indices are 0,0,0 for n = 1, 0,1,1 for n = 2 and 0,1,2 for n = 3.
        w = (byte(0) << 16) | (byte(n >> 1) << 8) | byte(n - 1);
    }
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 32);
}

std::uint32_t PrefTable::lookup(const std::string& key, std::uint64_t hash) const {
    if (index_.empty()) return kNoSlot;
    const std::size_t mask = index_.size() - 1;
    // The loop ends because insert() keeps at least half the buckets empty.
    for (std::size_t b = hash & mask;; b = (b + 1) & mask) {
        const std::uint32_t s = index_[b];
        if (s == kNoSlot) return kNoSlot;
        const Slot& slot = slots_[s];
        if (slot.hash == hash && slot.key == key) return s;
    }
}

void PrefTable::rebuildIndex(std::size_t buckets) {
    index_.assign(buckets, kNoSlot);
    const std::size_t mask = buckets - 1;
    for (std::uint32_t s = 0; s < slots_.size(); ++s) {
        std::size_t b = slots_[s].hash & mask;
        while (index_[b] != kNoSlot)
            b = (b + 1) & mask;
        index_[b] = s;
    }
}

std::uint32_t PrefTable::insert(const std::string& key, std::uint64_t hash, PrefValue value) {
    slots_.push_back(Slot{key, hash, std::move(value), false});
    const auto s = static_cast<std::uint32_t>(slots_.size() - 1);
    // Keep the index at most half full so probes stay short.
    if (slots_.size() * 2 > index_.size()) {
        // The first insert makes 64 buckets; the 33rd slot (66 > 64) doubles them to 128. The
        // rebuild also places the new slot, hence the early return.
        rebuildIndex(std::max<std::size_t>(64, index_.size() * 2));
        return s;
    }
    const std::size_t mask = index_.size() - 1;
    std::size_t b = hash & mask;
    while (index_[b] != kNoSlot)
        b = (b + 1) & mask;
    index_[b] = s;
    return s;
}

const PrefValue* PrefTable::find(const std::string& key) const {
    const std::uint32_t s = lookup(key, hashKey(key));
    if (s == kNoSlot || !slots_[s].value) return nullptr;
    return &*slots_[s].value;
}

std::vector<std::string> PrefTable::keys() const {
    std::vector<std::string> out;
    out.reserve(slots_.size());
    for (const Slot& slot : slots_)
        if (slot.value) out.push_back(slot.key);
    std::sort(out.begin(), out.end());
    return out;
}

void PrefTable::markDirty(std::uint32_t s) {
    Slot& slot = slots_[s];
    // The flag lists a slot once in dirty_ however often it changes, which gives the batch one
    // entry per key.
    if (!trackChanges_ || slot.dirty) return;
    slot.dirty = true;
    dirty_.push_back(s);
}

void PrefTable::put(const std::string& key, PrefValue&& value) {
    const std::uint64_t hash = hashKey(key);
    const std::uint32_t s = lookup(key, hash);
    if (s == kNoSlot) {
        markDirty(insert(key, hash, std::move(value)));
        return;
    }
    Slot& slot = slots_[s];
    if (slot.value && sameValue(*slot.value, value)) return;
    slot.value = std::move(value);
    markDirty(s);
}

void PrefTable::erase(const std::string& key) {
    const std::uint32_t s = lookup(key, hashKey(key));
    if (s == kNoSlot || !slots_[s].value) return;
    // The slot stays, so takeChanges() still has the key and emits it with an empty value, meaning
    // delete.
    slots_[s].value.reset();
    markDirty(s);
}

void PrefTable::clear() {
    slots_.clear();
    index_.clear();
    // Pending slot numbers would point at removed slots; clearAll_ covers those changes instead.
    dirty_.clear();
    clearAll_ = trackChanges_;
}

void PrefTable::load(std::string key, PrefValue value) {
    const std::uint64_t hash = hashKey(key);
    const std::uint32_t s = lookup(key, hash);
    if (s == kNoSlot)
        insert(key, hash, std::move(value));
    else
        slots_[s].value = std::move(value);
}

PrefBatch PrefTable::takeChanges() {
    PrefBatch batch;
    batch.clearAll = clearAll_;
    batch.changes.reserve(dirty_.size());
    for (std::uint32_t s : dirty_) {
        Slot& slot = slots_[s];
        slot.dirty = false;
        // Key and value are copied, since the table goes on serving reads from the slot.
        batch.changes.emplace_back(slot.key, slot.value);
    }
    dirty_.clear();
    clearAll_ = false;
    return batch;
}

} // namespace triada
