#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace triada {

class GameObject;

// Objects by one of their strings (name or tag), each list in creation order, so that finding
// an object by name or tag costs the objects that carry it, not the world's size. Objects join
// the lists when the index is next asked: a scene that is only built (a large map) never pays
// for hashing a million names. The lists sit in one array and are found through an open table
// of hashes, one probe run per key: a large map's million names join without a node or a copied
// string each. A list is told from another of the same hash by its first object's key.
class NameIndex {
public:
    using Key = const std::string GameObject::*;
    explicit NameIndex(Key key) : key_(key) {}

    // The object's key is read when it joins, so a rename is a remove after the change (naming
    // the old key) and an add.
    void add(GameObject& obj) { fresh_.push_back(&obj); }
    void remove(const std::string& key, GameObject& obj);
    // Drops every object `gone` picks from the lists of `keys`: one pass per key, for large batches.
    template <class Gone> void removeWhere(const std::vector<std::string_view>& keys, Gone gone) {
        fresh_.erase(std::remove_if(fresh_.begin(), fresh_.end(), gone), fresh_.end());
        for (std::string_view key : keys) {
            size_t at = slotOf(key);
            if (at == kNone) continue;
            List& list = lists_[slots_[at].list];
            if (list.many.empty()) {
                if (gone(list.one)) drop(at);
                continue;
            }
            list.many.erase(std::remove_if(list.many.begin(), list.many.end(), gone), list.many.end());
            if (list.many.empty()) drop(at);
        }
    }
    // Empty when no object carries the key.
    std::span<GameObject* const> of(std::string_view key) const;
    void clear();
    void reserve(size_t more) { fresh_.reserve(fresh_.size() + more); }

private:
    static constexpr size_t kNone = SIZE_MAX;
    static constexpr uint32_t kEmpty = UINT32_MAX;
    // Most names are carried by one object: that list needs no storage of its own.
    struct List {
        GameObject* one = nullptr;     // the list while `many` is empty; nullptr when unused
        std::vector<GameObject*> many; // the list once a second object joined
        std::span<GameObject* const> items() const {
            return many.empty() ? std::span<GameObject* const>(&one, 1) : std::span<GameObject* const>(many);
        }
        GameObject* first() const { return many.empty() ? one : many.front(); }
    };
    struct Slot {
        size_t hash = 0;
        uint32_t list = kEmpty; // index into lists_
    };
    static size_t hashOf(std::string_view s) { return std::hash<std::string_view>{}(s); }
    // The objects added since the last question join their lists.
    void join() const;
    void insert(GameObject& obj) const;
    // Takes the object out of the list of `key`'s hash that holds it; false when none does.
    bool takeOut(const std::string& key, GameObject& obj);
    // The slot of the list whose objects carry `key`, or kNone.
    size_t slotOf(std::string_view key) const;
    // Frees the list of slot `at` and closes the gap in its probe run.
    void drop(size_t at) const;
    void grow(size_t lists) const;

    Key key_;
    mutable std::vector<Slot> slots_; // a power of two in size, at most half full
    mutable std::vector<List> lists_;
    mutable std::vector<uint32_t> free_; // lists_ entries out of use
    mutable size_t used_ = 0;            // lists in use
    mutable std::vector<GameObject*> fresh_;
};

} // namespace triada
