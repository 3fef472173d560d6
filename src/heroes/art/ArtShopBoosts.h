#pragma once

#include <array>

namespace triada {

// Art's coin-shop boosts: the key of each flag, the value it has while the boost is in force (1
// while a timed one runs, 2 once a permanent one is bought) and what it adds on the hero's start. The room server reads the damage ones too, for
// the strongest blow a member may claim.
struct ArtShopBoosts {
    enum class Boosted { Health, Shield, Damage, Rounds };
    struct ShopBoost {
        const char* key;
        int inForce;
        Boosted what;
        int amount;
    };
    static constexpr std::array<ShopBoost, 8> kAll = {{
        {"timerRunnin1", 1, Boosted::Health, 100},
        {"timerRunnin7", 2, Boosted::Health, 100},
        {"timerRunnin2", 1, Boosted::Shield, 450},
        {"timerRunnin8", 2, Boosted::Shield, 450},
        {"timerRunnin", 1, Boosted::Damage, 20},
        {"timerRunnin6", 2, Boosted::Damage, 20},
        {"timerRunnin4", 1, Boosted::Rounds, 10},
        {"timerRunnin9", 2, Boosted::Rounds, 10},
    }};

    static constexpr int damageInForce() {
        int sum = 0;
        for (const ShopBoost& b : kAll)
            if (b.what == Boosted::Damage) sum += b.amount;
        return sum;
    }
};

} // namespace triada
