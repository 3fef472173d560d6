#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace triada {

// One stat as a HUD bar shows it: the part `value` is of `capacity`.
struct Gauge {
    float value = 0;
    float capacity = 1;

    float fill() const { return value / capacity; }
    // A bar shown empty whatever the stat holds (a hero who fell off the level).
    static Gauge empty() { return {0, 1}; }
};

// What a hero's bars show this frame. A gauge left empty is not shown now: its bar keeps what
// it showed last (jet boots below their level, the stealth between its runs, a closed tablet).
struct HeroGauges {
    static constexpr std::size_t kPowers = 5; // Fill's ball kinds, in her tablet's order

    std::optional<Gauge> health;
    // Art's shield or Kira's and Fill's energy.
    std::optional<Gauge> reserve;
    std::optional<Gauge> jetBoots;
    std::optional<Gauge> stealth;
    std::array<std::optional<Gauge>, kPowers> powers;

    // The two bars every hero has: health, empty after a fall that killed it, and the shield or
    // energy, shown only while the hero lives.
    static HeroGauges body(Gauge health, Gauge reserve, bool dead, bool fell) {
        HeroGauges g;
        g.health = dead && fell ? Gauge::empty() : health;
        if (!dead) g.reserve = reserve;
        return g;
    }
};

} // namespace triada
