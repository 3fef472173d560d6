#include "platform/core/NameIndex.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace triada {

namespace {
bool older(const GameObject* a, const GameObject* b) {
    return a->serial() < b->serial();
}
} // namespace

void NameIndex::add(const std::string& key, GameObject& obj) {
    auto [it, fresh] = lists_.try_emplace(key);
    List& list = it->second;
    if (fresh) {
        list.one = &obj;
        return;
    }
    if (list.many.empty()) list.many.push_back(list.one);
    auto& many = list.many;
    if (older(many.back(), &obj))
        many.push_back(&obj);
    else
        many.insert(std::upper_bound(many.begin(), many.end(), &obj, older), &obj);
}

void NameIndex::remove(const std::string& key, GameObject& obj) {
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
    auto it = lists_.find(key);
    return it == lists_.end() ? std::span<GameObject* const>() : it->second.items();
}

} // namespace triada
