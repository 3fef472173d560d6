#pragma once

#include "economy/wallets/TouchPickup.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// A coin: its sound `a` is set in the scene.
class CoinPickup : public TouchPickup {
public:
    static void describe(TypeRegistry& r);
};

} // namespace triada
