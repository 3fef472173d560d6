#pragma once

#include "savedata/SaveKeys.h"

#include <array>
#include <cstddef>

namespace triada {

// What differs between Art's and Kira's diamond shops, which sell the same two timed slots:
// the data name, the scene names of each slot's fields and the order they are declared in (so
// the state dump and `--fields` list them as the scene data always has), the store keys, and
// whether diamonds change into coins there too.
struct DiamondShopRow {
    static constexpr size_t kSlots = 2;

    struct Slot {
        const char* seconds; // seconds left of the boost
        const char* text;    // its countdown text
        const char* display; // shown while the boost runs
        const char* running; // bought since the scene started
        const char* flag;    // the boost flag
        const char* button;  // its buy button, shown while idle
        SaveKey<int> flagKey;
        SaveKey<float> secondsKey;
    };

    const char* typeName;
    std::array<Slot, kSlots> slots;
    bool slotBySlot; // every field of slot 1, then slot 2; else each field for both slots in turn
    bool exchanges;  // offers the diamond-to-coin exchanges
};

// Art's shop (`DiamondShop`): the wave button and doubled shots. Kira's (`DiamondShop1`): the
// speed burst and doubled shots, and the exchanges.
extern const DiamondShopRow kArtDiamondShop, kKiraDiamondShop;

} // namespace triada
