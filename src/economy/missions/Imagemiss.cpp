/*
 * Shows or hides the badge object to match the missions panel's ImgMis. start() copies the stored
 * badge value into the panel, and from then on each frame follows the panel's field, so a claim
 * that clears it hides the badge.
 */
#include "economy/missions/Imagemiss.h"

#include "economy/missions/Missions.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

void Imagemiss::start() {
    Missions->ImgMis = SavedProgress(prefs()).get(save_keys::kMissionsBadge, Missions->ImgMis);
}

void Imagemiss::update() { ImgMiss->setActive(Missions->ImgMis == 1); }

void Imagemiss::describe(TypeRegistry& r) {
    r.add<Imagemiss>("Imagemiss", [](TypeRegistry::Builder<Imagemiss>& b) {
        b.field("ImgMiss", &Imagemiss::ImgMiss).field("Missions", &Imagemiss::Missions);
    });
}

} // namespace triada
