/*
 * Tops the energy up to 5 when D() is called while the advert manager's reward flag is up. The
 * count lives in the linked energy system; this behaviour loads it from the store at start and
 * saves it every frame.
 */
#include "economy/maps/Enn.h"

#include "ads/AdsManager.h"
#include "economy/maps/EnSystem.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

void Enn::start() {
    EnSystem->Ener = SavedProgress(prefs()).get(save_keys::kEnergy, EnSystem->Ener);
}

void Enn::update() {
    SavedProgress(prefs()).set(save_keys::kEnergy, EnSystem->Ener);
}

void Enn::D() {
    if (!AdsManager->ShowVideoReward1) return;
    if (EnSystem->Ener < triada::EnSystem::kFull) EnSystem->Ener = triada::EnSystem::kFull;
}

void Enn::describe(TypeRegistry& r) {
    r.add<Enn>("Enn", [](TypeRegistry::Builder<Enn>& b) {
        b.field("AdsManager", &Enn::AdsManager).field("EnSystem", &Enn::EnSystem).method("D", &Enn::D);
    });
}

} // namespace triada
