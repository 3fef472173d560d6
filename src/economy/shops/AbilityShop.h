#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace triada {

class Diam;
class Money;

// What the diamond shops share: on start they take the hero's diamond and coin wallets (on the
// object tagged "Player") and load the stored counts into them.
class AbilityShop : public Behaviour {
public:
    static constexpr float kIdleSeconds = 600;

protected:
    // A scene without a hero (or with one lacking a wallet) leaves that wallet unset; the shop's
    // other work goes on.
    void takeWallets();
    void storeWallets();

    Ref<Diam> Diamond;
    Ref<::triada::Money> Money;
};

} // namespace triada
