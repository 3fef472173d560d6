#pragma once

#include "economy/shops/BoostSlots.h"
#include "platform/core/Behaviour.h"

#include <cstddef>

namespace triada {

// The permanent shops written once: `S` lists its slots (`S::kSlots`) and says what a priced
// slot is paid with (`S::purse()`). On start the flags load; every frame owned slots show their
// display instead of their buy button and the flags are stored.
template <class S> class PermanentShop : public Behaviour {
public:
    void start() override { boost_slots::loadFlags<S, PermanentSlot<S>>(self(), prefs(), S::kSlots); }
    void update() override {
        boost_slots::showPermanent<S>(self(), S::kSlots);
        boost_slots::storeFlags<S, PermanentSlot<S>>(self(), prefs(), S::kSlots);
    }
    // Takes permanent slot `slot` (0-based, in the order of the buy operations).
    void buy(size_t slot) { boost_slots::buyPermanent(self(), S::kSlots[slot], self().purse()); }

private:
    S& self() { return static_cast<S&>(*this); }
};

} // namespace triada
