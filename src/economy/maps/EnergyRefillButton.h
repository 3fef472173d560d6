#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class AdsManager;
class EnergySystem;

// The energy refill next to a rewarded advert: once the advert has paid out, the button fills
// the energy up to 5, as often as it is pressed while the advert manager's flag stays up.
class EnergyRefillButton : public Behaviour {
public:
    Ref<triada::AdsManager> AdsManager;
    Ref<triada::EnergySystem> EnSystem;

    void start() override;
    void update() override;
    void D();

    static void describe(TypeRegistry& r);
};

} // namespace triada
