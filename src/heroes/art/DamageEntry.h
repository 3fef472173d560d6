#pragma once

#include <string_view>

namespace triada {

class GameObject;

// How the Art hero and its bullet reach the enemies they touch without knowing their classes:
// a damage entry point is a registered operation taking the int damage ("TakeDamage",
// "TakeDamage1") on a behaviour registered under the enemy's kind ("Enemy", "Slugs", ...).
class DamageEntry {
public:
    // Calls `operation(damage)` on the behaviour of that kind on `target`, if it carries one.
    // Returns whether it carries the kind (even when the kind offers no such operation).
    static bool call(GameObject& target, std::string_view kind, std::string_view operation, int damage);
};

} // namespace triada
