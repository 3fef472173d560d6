#pragma once

#include "economy/shops/AbilityShop.h"
#include "economy/shops/BoostSlots.h"
#include "platform/core/Time.h"

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

namespace triada {

// How a timed shop differs from the others besides its slots.
struct TimedShopKind {
    float idleSeconds;  // the full count of its boosts
    size_t textsOnStart; // slots whose text is filled on start, from the first
    bool storesWallets; // the hero's wallets are stored every frame (diamond shops)
};

// The timed shops written once: `S` lists its slots (`S::kSlots`, or its own `slots()` when
// they differ between its data names) and says what it pays with (`S::purse()`); `Base` is
// `Behaviour`, or `AbilityShop` for a shop that takes the hero's wallets on start. On start the
// flags load and the texts show the seconds; every frame the displays follow the flags and the
// countdowns run and are stored.
template <class S, class Base> class TimedShop : public Base {
public:
    void start() override {
        if constexpr (kTakesWallets) Base::takeWallets();
        boost_slots::loadFlags<S, TimedSlot<S>>(self(), this->prefs(), self().slots());
        for (size_t i = 0; i < S::kKind.textsOnStart; ++i)
            boost_slots::showSeconds(self(), self().slots()[i]);
    }
    void update() override {
        if constexpr (kTakesWallets) {
            Base::followHero();
            if (S::kKind.storesWallets) Base::storeWallets();
        }
        boost_slots::showTimed<S>(self(), self().slots());
        boost_slots::countDown<S>(self(), self().slots(), S::kKind.idleSeconds, this->time().deltaTime(),
                                  this->prefs());
    }
    // Buys timed slot `slot` (0-based, in the order of the buy operations).
    void buy(size_t slot) {
        boost_slots::buyTimed(self(), self().slots()[slot], S::kKind.idleSeconds, self().purse());
    }
    // The slots of a shop whose slots are the same under every data name; a shop whose slots
    // differ by row hides this with its own.
    static std::span<const TimedSlot<S>> slots() { return S::kSlots; }

private:
    static constexpr bool kTakesWallets = std::is_base_of_v<AbilityShop, Base>;

    S& self() { return static_cast<S&>(*this); }
};

} // namespace triada
