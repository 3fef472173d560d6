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
// an object by name or tag costs the objects that carry it, not the world's size.
class NameIndex {
public:
    void add(const std::string& key, GameObject& obj);
    void remove(const std::string& key, GameObject& obj);
    // Drops every object `gone` picks from the lists of `keys`: one pass per key, for large batches.
    template <class Gone> void removeWhere(const std::vector<std::string_view>& keys, Gone gone) {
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
    void clear() { lists_.clear(); }
    // Room for `more` keys without rehashing on the way.
    void reserve(size_t more) { lists_.reserve(lists_.size() + more); }

private:
    // Most names are carried by one object: that list needs no storage of its own.
    struct List {
        GameObject* one = nullptr;          // the list while `many` is empty
        std::vector<GameObject*> many;      // the list once a second object joined
        std::span<GameObject* const> items() const {
            return many.empty() ? std::span<GameObject* const>(&one, 1) : std::span<GameObject* const>(many);
        }
    };
    // Hashed, and looked up by string_view without building a string.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, List, Hash, std::equal_to<>> lists_;
};

} // namespace triada
