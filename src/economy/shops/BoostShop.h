#pragma once

#include "economy/shops/TimedShop.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <cstddef>

namespace triada {

class CoinWallet;
class Text;

// The coin shop's three timed boosts (damage, health, shield), 50 coins each and 300 s of game
// time while a scene with this shop runs; the seconds left are stored every frame, so a
// countdown resumes on the next visit. A game level's hero loads the stored flags into it.
class BoostShop : public TimedShop<BoostShop, Behaviour> {
public:
    static constexpr float kIdleSeconds = 300;

    float timeStart = kIdleSeconds;
    float timeStart1 = kIdleSeconds;
    float timeStart2 = kIdleSeconds;
    Ref<Text> timerText;
    Ref<Text> timerText1;
    Ref<Text> timerText2;
    Ref<GameObject> timerText11;
    Ref<GameObject> timerText21;
    Ref<GameObject> timerText31;
    bool timerRunning = false;
    bool timerRunning1 = false;
    bool timerRunning2 = false;
    int timerRunnin = 0;
    int timerRunnin1 = 0;
    int timerRunnin2 = 0;
    Ref<::triada::CoinWallet> Money;

    static constexpr TimedShopKind kKind{BoostShop::kIdleSeconds, 3, false};
    static const std::array<TimedSlot<BoostShop>, 3> kSlots;

    // What its boosts are paid with.
    int& purse();

    static void describe(TypeRegistry& r);
};

} // namespace triada
