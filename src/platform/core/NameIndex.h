#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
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
            auto& list = found->second;
            list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
            if (list.empty()) lists_.erase(found);
        }
    }
    // Empty when no object carries the key.
    const std::vector<GameObject*>& of(std::string_view key) const;
    void clear() { lists_.clear(); }

private:
    std::map<std::string, std::vector<GameObject*>, std::less<>> lists_;
};

} // namespace triada
