#include "platform/core/NameIndex.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace triada {

namespace {
bool older(const GameObject* a, const GameObject* b) {
    return a->serial() < b->serial();
}
} // namespace

void NameIndex::clear() {
    slots_.clear();
    lists_.clear();
    free_.clear();
    used_ = 0;
    fresh_.clear();
}

void NameIndex::grow(size_t lists) const {
    size_t size = slots_.empty() ? 16 : slots_.size();
    while (size < lists * 2) size *= 2;
    if (size == slots_.size()) return;
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(size, Slot{});
    const size_t mask = size - 1;
    for (const Slot& s : old) {
        if (s.list == kEmpty) continue;
        size_t i = s.hash & mask;
        while (slots_[i].list != kEmpty) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void NameIndex::join() const {
    if (fresh_.empty()) return;
    grow(used_ + fresh_.size());
    lists_.reserve(used_ + fresh_.size());
    for (GameObject* obj : fresh_) insert(*obj);
    fresh_.clear();
}

size_t NameIndex::slotOf(std::string_view key) const {
    if (slots_.empty()) return kNone;
    const size_t hash = hashOf(key), mask = slots_.size() - 1;
    for (size_t i = hash & mask; slots_[i].list != kEmpty; i = (i + 1) & mask)
        if (slots_[i].hash == hash && lists_[slots_[i].list].first()->*key_ == key) return i;
    return kNone;
}

void NameIndex::insert(GameObject& obj) const {
    const std::string& key = obj.*key_;
    const size_t hash = hashOf(key), mask = slots_.size() - 1;
    size_t i = hash & mask;
    for (; slots_[i].list != kEmpty; i = (i + 1) & mask) {
        if (slots_[i].hash != hash) continue;
        List& list = lists_[slots_[i].list];
        if (list.first()->*key_ != key) continue;
        // An object renamed before it joined is added twice: it is kept once.
        if (list.many.empty()) {
            if (list.one == &obj) return;
            list.many.push_back(list.one);
        }
        auto& many = list.many;
        if (older(many.back(), &obj)) {
            many.push_back(&obj); // the usual case: younger than all, so not there yet
            return;
        }
        auto at = std::upper_bound(many.begin(), many.end(), &obj, older);
        if (at != many.begin() && *(at - 1) == &obj) return;
        many.insert(at, &obj);
        return;
    }
    uint32_t index;
    if (free_.empty()) {
        index = static_cast<uint32_t>(lists_.size());
        lists_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    lists_[index].one = &obj;
    slots_[i] = Slot{hash, index};
    ++used_;
}

void NameIndex::drop(size_t at) const {
    List& list = lists_[slots_[at].list];
    list.one = nullptr;
    list.many = {};
    free_.push_back(slots_[at].list);
    --used_;
    // Linear probing: later members of the run move back unless that would put them before
    // their home slot.
    const size_t mask = slots_.size() - 1;
    size_t gap = at;
    for (size_t j = (gap + 1) & mask; slots_[j].list != kEmpty; j = (j + 1) & mask) {
        size_t home = slots_[j].hash & mask;
        bool stays = gap <= j ? gap < home && home <= j : gap < home || home <= j;
        if (stays) continue;
        slots_[gap] = slots_[j];
        gap = j;
    }
    slots_[gap] = Slot{};
}

void NameIndex::remove(const std::string& key, GameObject& obj) {
    // Taken out before anything joins: a renamed object already carries its new key, and a list
    // it heads would no longer be told by its first object's key. Then once more after the
    // join, for an object that was also waiting to join under the same key.
    takeOut(key, obj);
    join();
    takeOut(key, obj);
}

bool NameIndex::takeOut(const std::string& key, GameObject& obj) {
    if (slots_.empty()) return false;
    // The list of `key`'s hash that holds the object.
    const size_t hash = hashOf(key), mask = slots_.size() - 1;
    for (size_t i = hash & mask; slots_[i].list != kEmpty; i = (i + 1) & mask) {
        if (slots_[i].hash != hash) continue;
        List& list = lists_[slots_[i].list];
        if (list.many.empty()) {
            if (list.one != &obj) continue;
            drop(i);
            return true;
        }
        auto& many = list.many;
        if (many.back() == &obj) {
            many.pop_back(); // the usual case: an object retagged right after it was made
        } else {
            auto it = std::lower_bound(many.begin(), many.end(), &obj, older);
            if (it == many.end() || *it != &obj) continue;
            many.erase(it);
        }
        if (many.empty()) drop(i);
        return true;
    }
    return false;
}

std::span<GameObject* const> NameIndex::of(std::string_view key) const {
    join();
    size_t at = slotOf(key);
    return at == kNone ? std::span<GameObject* const>() : lists_[slots_[at].list].items();
}

} // namespace triada
