#include "economy/wallets/TouchPickup.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "world/HitFeedback.h"

namespace triada {

void TouchPickup::onTriggerEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // The sound starts first: a source on the pickup itself cannot start once removal is asked.
    AudioSource* sound = a.tryGet();
    if (sound) sound->play();
    HitFeedback::sparkle(engine(), gameObject().transform().position());
    destroy(gameObject());
    if (!sound) a.get(); // reports the missing sound by its field
}

} // namespace triada
