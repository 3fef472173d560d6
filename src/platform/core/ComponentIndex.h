#pragma once

#include "platform/core/TypeCast.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace triada {

class Component;
class GameObject;

// The world's components by type, each list in creation order (objects in the order they were
// made, then the components of one object in the order they were added). A type's list is built
// by one pass over the world the first time it is asked for and kept up to date from then on, so
// a lookup walks only the components of that type.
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
    // Starts the list of a type from every component of `objects` (in creation order).
    const std::vector<Component*>& build(size_t slot, Matches matches,
                                         const std::vector<std::unique_ptr<GameObject>>& objects);

    void added(Component& c);
    void removed(Component& c);
    // Drops every component `gone` picks: one pass per list, for large batches.
    template <class Gone> void removeWhere(Gone gone) {
        for (auto& l : lists_)
            if (l) l->items.erase(std::remove_if(l->items.begin(), l->items.end(), gone), l->items.end());
    }
    void clear() { lists_.clear(); }

    // Creation order of two components.
    static bool before(const Component* a, const Component* b);

private:
    static size_t nextSlot();
    struct List {
        Matches matches;
        std::vector<Component*> items;
    };
    std::vector<std::unique_ptr<List>> lists_;
};

} // namespace triada
