/*
 * At start, loads the guardian kills from the store into the Art hero on the same object, then
 * writes them once to the label. Kills made later do not change the text from here.
 */
#include "story_ui/KripProgress.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"
#include "shared/LevelHero.h"
#include "shared/ProgressText.h"

#include <algorithm>

namespace triada {

void KripProgress::start() {
    GameObject* label = find("Progress3");
    Progress = label ? label->getComponent<triada::Text>() : nullptr;
    Progress.setLabel("Progress (the text of the object \"Progress3\")");
    Art = LevelHero::on(&gameObject(), Chapter::Art);
    Art.setLabel("Art (the ArtScript beside KripProgress)");

    Art->guardianKills() = SavedProgress(prefs()).get(save_keys::kGuardianScore, Art->guardianKills());
    int beaten = Art->guardianKills();
    // The label stops at 15: 17 kills show as "15/15", while the hero keeps 17.
    Progress->text = progressText("{0}/15", std::min(beaten, kGuardians));
}

void KripProgress::describe(TypeRegistry& r) {
    r.add<KripProgress>("KripProgress");
}

} // namespace triada
