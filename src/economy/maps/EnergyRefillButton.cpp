/*
 * Fills the energy to 5 on a press once the advert manager's reward flag is up. It keeps no count
 * itself: start() loads the stored count into the linked energy system, and update() writes that
 * system's count back each frame.
 */
#include "economy/maps/EnergyRefillButton.h"

#include "ads/AdsManager.h"
#include "economy/maps/EnergySystem.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

void EnergyRefillButton::start() {
    EnSystem->Ener = SavedProgress(prefs()).get(save_keys::kEnergy, EnSystem->Ener);
}

void EnergyRefillButton::update() {
    SavedProgress(prefs()).set(save_keys::kEnergy, EnSystem->Ener);
}

void EnergyRefillButton::D() {
    if (!AdsManager->ShowVideoReward1) return;
    // Only raises the count, so one already above 5 is kept.
    if (EnSystem->Ener < triada::EnergySystem::kFull) EnSystem->Ener = triada::EnergySystem::kFull;
}

void EnergyRefillButton::describe(TypeRegistry& r) {
    r.add<EnergyRefillButton>("Enn", [](TypeRegistry::Builder<EnergyRefillButton>& b) {
        b.field("AdsManager", &EnergyRefillButton::AdsManager)
            .field("EnSystem", &EnergyRefillButton::EnSystem)
            .method("D", &EnergyRefillButton::D);
    });
}

} // namespace triada
