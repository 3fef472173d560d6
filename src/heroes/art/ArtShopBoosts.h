#pragma once

#include "savedata/SaveKeys.h"

#include <array>

namespace triada {

// Art's coin-shop boosts: each one's flag, the value it has while the boost is in force (1
// while a timed one runs, 2 once a permanent one is bought) and what it adds on the hero's
// start. The room server reads the damage ones too, for the strongest blow a member may claim.
struct ArtShopBoosts {
    enum class Boosted { Health, Shield, Damage, Rounds };
    struct ShopBoost {
        SaveKey<int> key;
        int inForce;
        Boosted what;
        int amount;
    };
    static constexpr std::array<ShopBoost, 8> kAll = {{
        {save_keys::kShopBoost2, 1, Boosted::Health, 100},
        {save_keys::kShop3Boost2, 2, Boosted::Health, 100},
        {save_keys::kShopBoost3, 1, Boosted::Shield, 450},
        {save_keys::kShop3Boost3, 2, Boosted::Shield, 450},
        {save_keys::kShopBoost1, 1, Boosted::Damage, 20},
        {save_keys::kShop3Boost1, 2, Boosted::Damage, 20},
        {save_keys::kShop1Boost1, 1, Boosted::Rounds, 10},
        {save_keys::kShop4Boost1, 2, Boosted::Rounds, 10},
    }};

    static constexpr int damageInForce() {
        int sum = 0;
        for (const ShopBoost& b : kAll)
            if (b.what == Boosted::Damage) sum += b.amount;
        return sum;
    }
};

} // namespace triada
