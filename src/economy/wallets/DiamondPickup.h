#pragma once

#include "economy/wallets/TouchPickup.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// A diamond: plays the sound of the scene object "AudioDiamond", found on start.
class DiamondPickup : public TouchPickup {
public:
    void start() override;

    static void describe(TypeRegistry& r) { r.add<DiamondPickup>("diamonD1"); }
};

} // namespace triada
