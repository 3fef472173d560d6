#pragma once

#include "shared/HeroGauges.h"

#include <algorithm>

namespace triada {

// A stat of a hero as the code keeps it: the current value, its capacity
// twice (a float that divides the bar and an int copy) and the amount spent or missing after
// the last change.
struct HeroStat {
    int& value;
    float& capacity;
    int& capacity1;
    int& spent;

    bool allBelow(int n) const { return value < n && capacity < n && capacity1 < n; }
    Gauge gauge() const { return {static_cast<float>(value), capacity}; }
    // A shop boost: the value grows and both capacities take the new value.
    void boost(int n) {
        value += n;
        capacity = static_cast<float>(value);
        capacity1 = value;
    }
    // After the value went down: the shortfall is recorded while below capacity.
    void recordShortfall() {
        if (capacity > value) spent = capacity1 - value;
    }
};

// A checkpoint's refill of one stat: below its capacity it gets back the amount the hero
// recorded as spent (the heroes keep some of these numbers as floats, some as ints).
template <class V, class C, class S> void giveBack(V& current, C capacity, S spent) {
    if (current < capacity) current += spent;
}

// A level raise of the hero's frame: from `fromLevel` the stat grows by `add` on every frame
// while all three copies stay below the cap of the running boost flag (0 or 1; the flag-0 test
// comes first, other flag values pass neither).
struct StatRaise {
    int fromLevel;
    int add;
    int capFlag0;
    int capFlag1;

    void apply(HeroStat stat, int level, int flag) const {
        if (level < fromLevel) return;
        if ((flag == 0 && stat.allBelow(capFlag0)) || (flag == 1 && stat.allBelow(capFlag1))) {
            stat.value += add;
            stat.capacity += static_cast<float>(add);
            stat.capacity1 += add;
        }
    }
};

// Heal potions bought for 5 coins (at most 9 held) and drunk for a large heal when at least
// `largeHeal` is missing, else for the shortfall recorded at the last hit.
struct HealPotions {
    static constexpr int kPrice = 5;
    static constexpr int kMostHeld = 9;

    // Returns whether a potion was bought.
    static bool buy(int& coins, int& potions) {
        if (coins > kPrice - 1 && potions <= kMostHeld - 1) {
            coins -= kPrice;
            potions += 1;
            return true;
        }
        return false;
    }
    // Returns whether a potion was drunk.
    static bool drink(HeroStat health, int& potions, int largeHeal) {
        if (potions <= 0) return false;
        float missing = health.capacity - static_cast<float>(health.value);
        if (missing >= static_cast<float>(largeHeal)) {
            health.value += largeHeal;
            health.spent -= largeHeal;
        } else if (missing > 0) {
            // The shortfall recorded at the last hit, but never past full: regeneration or a
            // shield's heal may have made some of it good since.
            health.value += std::min(health.spent, health.capacity1 - health.value);
            health.spent = 0;
        } else {
            return false;
        }
        potions -= 1;
        return true;
    }
};

} // namespace triada
