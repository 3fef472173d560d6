/*
 * Files objects under a string in lists sorted by serial, which lets add and remove use binary
 * search. An object's serial must therefore be set before it is added and stay the same while it
 * is listed.
 */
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
    auto& list = lists_[key];
    // The newest object is simply appended; an older one that changes its key is inserted in
    // order, so serial 5 goes between 3 and 8.
    if (list.empty() || older(list.back(), &obj))
        list.push_back(&obj);
    else
        list.insert(std::upper_bound(list.begin(), list.end(), &obj, older), &obj);
}

void NameIndex::remove(const std::string& key, GameObject& obj) {
    auto found = lists_.find(key);
    if (found == lists_.end()) return;
    auto& list = found->second;
    auto it = std::lower_bound(list.begin(), list.end(), &obj, older);
    if (it != list.end() && *it == &obj) list.erase(it);
    // This also ends the life of any list reference that of() returned for the key.
    if (list.empty()) lists_.erase(found);
}

const std::vector<GameObject*>& NameIndex::of(std::string_view key) const {
    static const std::vector<GameObject*> none;
    auto it = lists_.find(key);
    return it == lists_.end() ? none : it->second;
}

} // namespace triada
