/*
 * Counts energy units and gives one back when a 120-second countdown runs out. Each frame reads
 * the countdown from the store, advances it, redraws the icons and writes flag, countdown and
 * count back, so the store carries the state from scene to scene. Time runs only while timerRuu or
 * timerRu asks for it, and a finished countdown clears both.
 */
#include "economy/maps/EnSystem.h"

#include "economy/maps/PlainNumber.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"

#include <string>

namespace triada {

void EnSystem::start() {
    Ener = SavedProgress(prefs()).get(save_keys::kEnergy, Ener);
    timerRu = SavedProgress(prefs()).get(save_keys::kEnergyCountdownRunning, timerRu);
    // Shows the field's own value; the stored countdown is first read in update().
    timerTx->text = plainNumber(timeSt);
}

void EnSystem::update() {
    if (timerRu == 1)
        timerTx1->setActive(true);
    else if (timerRu == 0)
        timerTx1->setActive(false);
    if (numberEner < Ener) Ener = numberEner;
    // Once the key exists the store wins over the field, so a timeSt changed in memory between
    // frames has no effect.
    timeSt = SavedProgress(prefs()).get(save_keys::kEnergyCountdown, timeSt);
    countDown();
    showIcons();
    SavedProgress(prefs()).set(save_keys::kEnergyCountdownRunning, timerRu);
    SavedProgress(prefs()).set(save_keys::kEnergyCountdown, timeSt);
    SavedProgress(prefs()).set(save_keys::kEnergy, Ener);
}

void EnSystem::countDown() {
    // Without a request the countdown goes back to full, so 45 s left with both flags down becomes
    // 120 s.
    if (!(timeSt > 0 && (timerRuu || timerRu == 1))) {
        timeSt = kRefillSeconds;
        return;
    }
    timeSt -= time().deltaTime();
    timerTx->text = std::to_string(roundHalfToEven(timeSt));
    if (timeSt > 0) return;
    // A count of 4 becomes 5; at 5 nothing is added, yet the countdown still ends and resets.
    if (Ener <= kFull - 1) Ener += 1;
    // The countdown stops after each unit; a map asks for the next one on its next frame.
    timerRuu = false;
    timerRu = 0;
    timeSt = kRefillSeconds;
    timerTx->text = plainNumber(kRefillSeconds);
}

void EnSystem::showIcons() {
    for (size_t i = 0; i < ener.size(); ++i) {
        Image& icon = *ener[i];
        const int n = static_cast<int>(i);
        icon.sprite = n < Ener ? fullEner : emptyEner;
        icon.setEnabled(n < numberEner);
    }
}

void EnSystem::F() { Ener += 1; }

void EnSystem::describe(TypeRegistry& r) {
    r.add<EnSystem>("EnSystem", [](TypeRegistry::Builder<EnSystem>& b) {
        b.field("Ener", &EnSystem::Ener)
            .field("numberEner", &EnSystem::numberEner)
            .field("ener", &EnSystem::ener)
            .field("fullEner", &EnSystem::fullEner)
            .field("emptyEner", &EnSystem::emptyEner)
            .field("timeSt", &EnSystem::timeSt)
            .field("timerTx", &EnSystem::timerTx)
            .field("timerTx1", &EnSystem::timerTx1)
            .field("timerRuu", &EnSystem::timerRuu)
            .field("timerRu", &EnSystem::timerRu)
            .method("F", &EnSystem::F)
            .method("ButtonTimer", &EnSystem::ButtonTimer);
    });
}

} // namespace triada
