#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <array>

namespace triada {

class DiamondWallet;
class CoinWallet;

// What the diamond shops share: on start they take the hero's diamond and coin wallets (on the
// object tagged "Player") and load the stored counts into them; some of them also change
// diamonds into coins.
class AbilityShop : public Behaviour {
public:
    static constexpr float kIdleSeconds = 600;

    struct Exchange {
        const char* op;
        int diamonds;
        int coins;
    };
    static constexpr std::array<Exchange, 3> kExchanges = {{
        {"AddMoney1", 5, 75},
        {"AddMoney2", 10, 150},
        {"AddMoney3", 15, 250},
    }};

    // Pays `e.diamonds` for `e.coins`, only when the diamonds are there.
    void exchange(const Exchange& e);

protected:
    // A hero lacking a wallet leaves that wallet unset; the shop's other work goes on. Until a
    // hero is there (the arena's comes a little after the scene), followHero looks for it.
    void takeWallets();
    void followHero();
    void storeWallets();

    template <class T> static void describeExchanges(TypeRegistry::Builder<T>& b) {
        for (const Exchange& e : kExchanges)
            b.action(e.op, [&e](T& shop) { shop.exchange(e); });
    }

    Ref<DiamondWallet> Diamond;
    Ref<::triada::CoinWallet> Money;

private:
    bool heroFound_ = false;
};

} // namespace triada
