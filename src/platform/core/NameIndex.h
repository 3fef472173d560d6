#pragma once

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
    // Empty when no object carries the key.
    const std::vector<GameObject*>& of(std::string_view key) const;
    void clear() { lists_.clear(); }

private:
    std::map<std::string, std::vector<GameObject*>, std::less<>> lists_;
};

} // namespace triada
