#include "platform/core/ComponentIndex.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <typeinfo>

namespace triada {

size_t ComponentIndex::nextSlot() {
    static size_t next = 0;
    return next++;
}

bool ComponentIndex::before(const Component* a, const Component* b) {
    uint64_t oa = a->gameObject().serial(), ob = b->gameObject().serial();
    return oa != ob ? oa < ob : a->serial() < b->serial();
}

const std::vector<Component*>& ComponentIndex::build(size_t slot, Matches matches,
                                                     const std::vector<std::unique_ptr<GameObject>>& objects) {
    if (slot >= lists_.size()) lists_.resize(slot + 1);
    lists_[slot] = std::make_unique<List>();
    List& list = *lists_[slot];
    list.matches = matches;
    // Neighbouring components are mostly of one type (a map's tiles): its answer is reused.
    const std::type_info* lastType = nullptr;
    bool lastMatch = false;
    for (auto& o : objects)
        for (auto& c : o->components()) {
            if (c->serial() == 0) continue;
            const std::type_info* type = &typeid(*c);
            if (type != lastType) {
                lastType = type;
                lastMatch = matches(c.get());
            }
            if (lastMatch) list.items.push_back(c.get());
        }
    // Components attached after their object's younger neighbours still sort by object first.
    if (!std::is_sorted(list.items.begin(), list.items.end(), before))
        std::stable_sort(list.items.begin(), list.items.end(), before);
    return list.items;
}

void ComponentIndex::added(Component& c) {
    for (auto& l : lists_) {
        if (!l || !l->matches(&c)) continue;
        auto& items = l->items;
        if (items.empty() || before(items.back(), &c))
            items.push_back(&c);
        else
            items.insert(std::upper_bound(items.begin(), items.end(), &c, before), &c);
    }
}

void ComponentIndex::removed(Component& c) {
    for (auto& l : lists_) {
        if (!l) continue;
        auto& items = l->items;
        auto it = std::lower_bound(items.begin(), items.end(), &c, before);
        if (it != items.end() && *it == &c) items.erase(it);
    }
}

} // namespace triada
