#include "economy/wallets/CoinPickup.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void CoinPickup::describe(TypeRegistry& r) {
    r.add<CoinPickup>("moneY1", [](TypeRegistry::Builder<CoinPickup>& b) { b.field("a", &CoinPickup::a); });
}

} // namespace triada
