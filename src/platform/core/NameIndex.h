#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace triada {

class GameObject;

// Objects by one of their strings (name or tag), each list in creation order, so that finding
// an object by name or tag costs the objects that carry it, not the world's size. Objects join
// the lists when the index is next asked: a scene that is only built (a large map) never pays
// for hashing a million names.
class NameIndex {
public:
    using Key = const std::string GameObject::*;
    explicit NameIndex(Key key) : key_(key) {}

    // The object's key is read when it joins, so a rename is a remove before the change and an
    // add after it.
    void add(GameObject& obj) { fresh_.push_back(&obj); }
    void remove(const std::string& key, GameObject& obj);
    // Drops every object `gone` picks from the lists of `keys`: one pass per key, for large batches.
    template <class Gone> void removeWhere(const std::vector<std::string_view>& keys, Gone gone) {
        fresh_.erase(std::remove_if(fresh_.begin(), fresh_.end(), gone), fresh_.end());
        for (std::string_view key : keys) {
            auto found = lists_.find(key);
            if (found == lists_.end()) continue;
            List& list = found->second;
            if (list.many.empty()) {
                if (gone(list.one)) lists_.erase(found);
                continue;
            }
            list.many.erase(std::remove_if(list.many.begin(), list.many.end(), gone), list.many.end());
            if (list.many.empty()) lists_.erase(found);
        }
    }
    // Empty when no object carries the key.
    std::span<GameObject* const> of(std::string_view key) const;
    void clear() {
        lists_.clear();
        fresh_.clear();
    }
    void reserve(size_t more) { fresh_.reserve(fresh_.size() + more); }

private:
    // Most names are carried by one object: that list needs no storage of its own.
    struct List {
        GameObject* one = nullptr;     // the list while `many` is empty
        std::vector<GameObject*> many; // the list once a second object joined
        std::span<GameObject* const> items() const {
            return many.empty() ? std::span<GameObject* const>(&one, 1) : std::span<GameObject* const>(many);
        }
    };
    // Hashed, and looked up by string_view without building a string.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // The objects added since the last question join their lists.
    void join() const;
    void insert(const std::string& key, GameObject& obj) const;

    Key key_;
    mutable std::unordered_map<std::string, List, Hash, std::equal_to<>> lists_;
    mutable std::vector<GameObject*> fresh_;
};

} // namespace triada
