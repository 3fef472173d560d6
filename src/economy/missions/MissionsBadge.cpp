/*
 * Loads the stored badge flag into the missions object on start, then shows the image in each
 * frame where that flag is exactly 1 and hides it for other values.
 */
#include "economy/missions/MissionsBadge.h"

#include "economy/missions/Missions.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

void MissionsBadge::start() {
    Missions->ImgMis = SavedProgress(prefs()).get(save_keys::kMissionsBadge, Missions->ImgMis);
}

void MissionsBadge::update() {
    ImgMiss->setActive(Missions->ImgMis == 1);
}

void MissionsBadge::describe(TypeRegistry& r) {
    // Registered as "Imagemiss", which differs from the class name.
    r.add<MissionsBadge>("Imagemiss", [](TypeRegistry::Builder<MissionsBadge>& b) {
        b.field("ImgMiss", &MissionsBadge::ImgMiss).field("Missions", &MissionsBadge::Missions);
    });
}

} // namespace triada
