#include "economy/wallets/ChancePickup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace triada {

void ChancePickup::start() {
    if (gameObject().compareTag("diamond"))
        Rang = 5;
    else if (gameObject().compareTag("ticket"))
        Rang = 3;
    gameObject().setActive(false);
    // An empty range draws 0, so an untagged pickup never shows.
    if (random().range(0, Rang) == 1) gameObject().setActive(true);
}

} // namespace triada
