#pragma once

#include <span>
#include <string_view>

namespace triada {

class GameObject;

// One line of a projectile's hit list: the enemy kind (its registered type name), the damage
// operation called on it, and whether the projectile is spent by the hit.
struct HitRule {
    std::string_view kind;
    std::string_view operation;
    bool removesProjectile = true;
};

// Walks a hit list in order against the object a projectile touched: every kind the object
// carries takes the damage through its damage entry point (DamageEntry). Returns whether any
// rule that spends the projectile matched.
bool applyHits(GameObject& touched, std::span<const HitRule> rules, int damage);

} // namespace triada
