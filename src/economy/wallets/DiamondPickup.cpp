#include "economy/wallets/DiamondPickup.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace triada {

void DiamondPickup::start() {
    GameObject* source = find("AudioDiamond");
    a = source ? source->getComponent<AudioSource>() : nullptr;
    a.setLabel("a (the AudioSource of 'AudioDiamond')");
}

} // namespace triada
