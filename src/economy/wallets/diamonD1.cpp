/*
 * Finds the pickup sound by object name on start.
 */
#include "economy/wallets/diamonD1.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace triada {

void diamonD1::start() {
    GameObject* source = find("AudioDiamond");
    a = source ? source->getComponent<AudioSource>() : nullptr;
    // Set even after a failed lookup, so a missing sound is reported with the name that was
    // sought.
    a.setLabel("a (the AudioSource of 'AudioDiamond')");
}

} // namespace triada
