/*
 * Keeps a counter in step with the saved progress: start loads it, matching pickups raise it, and
 * update writes it back.
 */
#include "shared/wallets/Wallet.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"

#include <string>

namespace triada {

void Wallet::start() {
    if (kind_.displayName) {
        GameObject* shown = find(kind_.displayName);
        display_ = shown ? shown->getComponent<Text>() : nullptr;
    }
    // Taken before the load below overwrites the counter, so startOver can return to the scene's
    // value.
    fresh_ = counter();
    started_ = true;
    counter() = SavedProgress(prefs()).get(kind_.key, counter());
}

void Wallet::startOver() {
    // Before start has run, fresh_ is still 0 and not the scene's value.
    if (started_) counter() = fresh_;
}

void Wallet::update() {
    // A scene without the display still stores the counter.
    if (display_) display_->text = std::to_string(counter());
    SavedProgress(prefs()).set(kind_.key, counter());
}

void Wallet::onTriggerEnter(Collider2D& other) {
    if (other.gameObject().compareTag(kind_.pickupTag)) counter() += 1;
}

} // namespace triada
