#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// A chance pickup: each time its level loads it shows with odds of one in `Rang` (5 for a
// diamond, 3 for a ticket); a pickup with any other tag stays hidden.
class ChancePickup : public Behaviour {
public:
    void start() override;
    int odds() const { return Rang; }

    static void describe(TypeRegistry& r) { r.add<ChancePickup>("DiamondScript"); }

private:
    int Rang = 0;
};

} // namespace triada
