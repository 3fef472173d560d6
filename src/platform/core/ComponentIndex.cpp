/*
 * Keeps components sorted by the serial of their object, then by their own, in one bucket per
 * dynamic class and one list per requested type. A new component goes into its class bucket and
 * into each built list whose test it passes; a removal takes it out the same way. Insertion and
 * removal both search by that order, so serials must not change while a component is indexed.
 */
#include "platform/core/ComponentIndex.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace triada {

// The counter is shared by the whole process, so a type has the same slot in each index and some
// slots of lists_ may stay null.
size_t ComponentIndex::nextSlot() {
    static size_t next = 0;
    return next++;
}

bool ComponentIndex::before(const Component* a, const Component* b) {
    uint64_t oa = a->gameObject().serial(), ob = b->gameObject().serial();
    return oa != ob ? oa < ob : a->serial() < b->serial();
}

ComponentIndex::Bucket& ComponentIndex::bucketOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    if (lastBucket_ < buckets_.size() && buckets_[lastBucket_].type == type) return buckets_[lastBucket_];
    auto it = std::find_if(buckets_.begin(), buckets_.end(), [&](const Bucket& b) { return b.type == type; });
    if (it == buckets_.end()) it = buckets_.insert(buckets_.end(), Bucket{type, {}});
    // An index, unlike a pointer, stays valid when buckets_ grows.
    lastBucket_ = static_cast<size_t>(it - buckets_.begin());
    return *it;
}

void ComponentIndex::insertInOrder(std::vector<Component*>& items, Component& c) {
    // Components attached after their object's younger neighbours still sort by object first.
    if (items.empty() || before(items.back(), &c))
        items.push_back(&c);
    else
        items.insert(std::upper_bound(items.begin(), items.end(), &c, before), &c);
}

void ComponentIndex::eraseFrom(std::vector<Component*>& items, Component& c) {
    auto it = std::lower_bound(items.begin(), items.end(), &c, before);
    // The search may stop at a neighbour when c is absent, so identity is checked before erasing.
    if (it != items.end() && *it == &c) items.erase(it);
}

const std::vector<Component*>& ComponentIndex::build(size_t slot, Matches matches) {
    if (slot >= lists_.size()) lists_.resize(slot + 1);
    lists_[slot] = std::make_unique<List>();
    List& list = *lists_[slot];
    list.matches = matches;
    auto& items = list.items;
    for (Bucket& b : buckets_) {
        // Items of a bucket share one class, so testing the first answers for the rest.
        if (b.items.empty() || !matches(b.items.front())) continue;
        size_t mid = items.size();
        items.insert(items.end(), b.items.begin(), b.items.end());
        // Both halves are already sorted: 1, 4 followed by 2, 3 becomes 1, 2, 3, 4.
        std::inplace_merge(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(mid), items.end(), before);
    }
    return items;
}

void ComponentIndex::added(Component& c) {
    insertInOrder(bucketOf(c).items, c);
    for (auto& l : lists_)
        if (l && l->matches(&c)) insertInOrder(l->items, c);
}

void ComponentIndex::removed(Component& c) {
    eraseFrom(bucketOf(c).items, c);
    for (auto& l : lists_)
        if (l) eraseFrom(l->items, c);
}

} // namespace triada
