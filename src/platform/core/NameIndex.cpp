#include "platform/core/NameIndex.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace triada {

namespace {
bool older(const GameObject* a, const GameObject* b) {
    return a->serial() < b->serial();
}
} // namespace

void NameIndex::join() const {
    if (fresh_.empty()) return;
    lists_.reserve(lists_.size() + fresh_.size());
    for (GameObject* obj : fresh_) insert(obj->*key_, *obj);
    fresh_.clear();
}

void NameIndex::insert(const std::string& key, GameObject& obj) const {
    auto [it, made] = lists_.try_emplace(key);
    List& list = it->second;
    if (made) {
        list.one = &obj;
        return;
    }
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
}

void NameIndex::remove(const std::string& key, GameObject& obj) {
    join();
    auto found = lists_.find(key);
    if (found == lists_.end()) return;
    List& list = found->second;
    if (list.many.empty()) {
        if (list.one == &obj) lists_.erase(found);
        return;
    }
    auto& many = list.many;
    auto it = std::lower_bound(many.begin(), many.end(), &obj, older);
    if (it != many.end() && *it == &obj) many.erase(it);
    if (many.empty()) lists_.erase(found);
}

std::span<GameObject* const> NameIndex::of(std::string_view key) const {
    join();
    auto it = lists_.find(key);
    return it == lists_.end() ? std::span<GameObject* const>() : it->second.items();
}

} // namespace triada
