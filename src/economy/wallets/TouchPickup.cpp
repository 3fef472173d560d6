#include "economy/wallets/TouchPickup.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace triada {

void TouchPickup::onTriggerEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    destroy(gameObject());
    a->play();
}

} // namespace triada
