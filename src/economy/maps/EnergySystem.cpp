/*
 * Runs the energy counter that scenes know as "EnSystem". The maps request a refill by setting
 * timerRuu and timerRu; update() then caps the count, moves the countdown on by the frame time,
 * redraws the icons and stores the result. Since the countdown is re-read from the store each
 * frame, the stored value is the one that counts, not the field.
 */
#include "economy/maps/EnergySystem.h"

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

void EnergySystem::start() {
    Ener = SavedProgress(prefs()).get(save_keys::kEnergy, Ener);
    timerRu = SavedProgress(prefs()).get(save_keys::kEnergyCountdownRunning, timerRu);
    timerTx->text = plainNumber(timeSt);
}

void EnergySystem::update() {
    // Uses the flag as it stood before countDown(), so a countdown ending in this frame hides the
    // object in a later one at the earliest.
    if (timerRu == 1)
        timerTx1->setActive(true);
    else if (timerRu == 0)
        timerTx1->setActive(false);
    // Capped before the countdown and the save, so extra units added between frames are not stored
    // by this update.
    if (numberEner < Ener) Ener = numberEner;
    timeSt = SavedProgress(prefs()).get(save_keys::kEnergyCountdown, timeSt);
    countDown();
    showIcons();
    SavedProgress(prefs()).set(save_keys::kEnergyCountdownRunning, timerRu);
    SavedProgress(prefs()).set(save_keys::kEnergyCountdown, timeSt);
    SavedProgress(prefs()).set(save_keys::kEnergy, Ener);
}

void EnergySystem::countDown() {
    if (!(timeSt > 0 && (timerRuu || timerRu == 1))) {
        timeSt = kRefillSeconds;
        return;
    }
    timeSt -= time().deltaTime();
    timerTx->text = std::to_string(roundHalfToEven(timeSt));
    // Any overshoot is dropped: 0.01 s left and a 0.03 s frame grant one unit, and the next
    // countdown starts from exactly 120 s.
    if (timeSt > 0) return;
    if (Ener <= kFull - 1) Ener += 1;
    // The countdown stops after each unit; a map asks for the next one on its next frame.
    timerRuu = false;
    timerRu = 0;
    timeSt = kRefillSeconds;
    timerTx->text = plainNumber(kRefillSeconds);
}

void EnergySystem::showIcons() {
    for (size_t i = 0; i < ener.size(); ++i) {
        Image& icon = *ener[i];
        const int n = static_cast<int>(i);
        // With Ener 3 and numberEner 5, icons 0 to 2 are full, 3 and 4 are empty, and any further
        // ones are disabled.
        icon.sprite = n < Ener ? fullEner : emptyEner;
        icon.setEnabled(n < numberEner);
    }
}

void EnergySystem::F() {
    Ener += 1;
}

void EnergySystem::describe(TypeRegistry& r) {
    r.add<EnergySystem>("EnSystem", [](TypeRegistry::Builder<EnergySystem>& b) {
        b.field("Ener", &EnergySystem::Ener)
            .field("numberEner", &EnergySystem::numberEner)
            .field("ener", &EnergySystem::ener)
            .field("fullEner", &EnergySystem::fullEner)
            .field("emptyEner", &EnergySystem::emptyEner)
            .field("timeSt", &EnergySystem::timeSt)
            .field("timerTx", &EnergySystem::timerTx)
            .field("timerTx1", &EnergySystem::timerTx1)
            .field("timerRuu", &EnergySystem::timerRuu)
            .field("timerRu", &EnergySystem::timerRu)
            .method("F", &EnergySystem::F)
            .method("ButtonTimer", &EnergySystem::ButtonTimer);
    });
}

} // namespace triada
