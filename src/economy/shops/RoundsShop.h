#pragma once

#include "economy/shops/TimedShop.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <cstddef>

namespace triada {

class CoinWallet;
class Text;

// The second coin shop: two timed boosts at 75 coins, of which only the first (Art's rounds,
// slot 4) is stored; slot 5 lives in memory and ends when the scene is left.
class RoundsShop : public TimedShop<RoundsShop, Behaviour> {
public:
    static constexpr float kIdleSeconds = 300;

    float timeStart4 = kIdleSeconds;
    Ref<Text> timerText4;
    Ref<GameObject> timerText41;
    bool timerRunning4 = false;
    int timerRunnin4 = 0;
    float timeStart5 = kIdleSeconds;
    Ref<Text> timerText5;
    Ref<GameObject> timerText51;
    bool timerRunning5 = false;
    int timerRunnin5 = 0;
    Ref<::triada::CoinWallet> Money;

    static constexpr TimedShopKind kKind{RoundsShop::kIdleSeconds, 1, false};
    static const std::array<TimedSlot<RoundsShop>, 2> kSlots;

    // What its boosts are paid with.
    int& purse();

    static void describe(TypeRegistry& r);
};

} // namespace triada
