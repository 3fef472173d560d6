#pragma once

#include "platform/core/TypeCast.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace triada {

class Component;
class GameObject;

// The world's components by type, each list in creation order (objects in the order they were
// made, then the components of one object in the order they were added). Every component is
// also kept, in that order, in the bucket of its own class; a type's list is made from the
// buckets it matches the first time it is asked for and kept up to date from then on, so a
// lookup walks only the components of that type and its first one costs no pass over the world.
class ComponentIndex {
public:
    using Matches = bool (*)(Component*);

    template <class T> static size_t slotOf() {
        static const size_t slot = nextSlot();
        return slot;
    }
    template <class T> static bool matches(Component* c) { return typeCast<T>(c) != nullptr; }

    // The list of slot `slot`, or nullptr while nobody asked for that type.
    const std::vector<Component*>* find(size_t slot) const {
        return slot < lists_.size() && lists_[slot] ? &lists_[slot]->items : nullptr;
    }
    // Starts the list of a type from the buckets of the classes it matches.
    const std::vector<Component*>& build(size_t slot, Matches matches);

    void added(Component& c);
    void removed(Component& c);
    // Drops every component `gone` picks: one pass per list, for large batches.
    template <class Gone> void removeWhere(Gone gone) {
        for (auto& l : lists_)
            if (l) l->items.erase(std::remove_if(l->items.begin(), l->items.end(), gone), l->items.end());
        for (Bucket& b : buckets_) b.items.erase(std::remove_if(b.items.begin(), b.items.end(), gone), b.items.end());
    }
    void clear() {
        lists_.clear();
        buckets_.clear();
        lastBucket_ = 0;
    }

    // Creation order of two components.
    static bool before(const Component* a, const Component* b);

private:
    static size_t nextSlot();
    struct List {
        Matches matches;
        std::vector<Component*> items;
    };
    // The components of one class; a map's tiles come in long runs of one class, so the
    // bucket last used is tried first.
    struct Bucket {
        const std::type_info* type;
        std::vector<Component*> items;
    };
    Bucket& bucketOf(const Component& c);
    static void insertInOrder(std::vector<Component*>& items, Component& c);
    static void eraseFrom(std::vector<Component*>& items, Component& c);

    std::vector<std::unique_ptr<List>> lists_;
    std::vector<Bucket> buckets_;
    size_t lastBucket_ = 0;
};

} // namespace triada
