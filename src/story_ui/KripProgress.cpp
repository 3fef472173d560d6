#include "story_ui/KripProgress.h"

#include "heroes/art/ArtScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"
#include "story_ui/ProgressText.h"

#include <algorithm>

namespace triada {

void KripProgress::start() {
    GameObject* label = find("Progress3");
    Progress = label ? label->getComponent<triada::Text>() : nullptr;
    Progress.setLabel("Progress (the text of the object \"Progress3\")");
    Art = gameObject().getComponent<ArtScript>();
    Art.setLabel("Art (the ArtScript beside KripProgress)");

    Art->ScorEGuardian = SavedProgress(prefs()).get(save_keys::kGuardianScore, Art->ScorEGuardian);
    int beaten = Art->ScorEGuardian;
    Progress->text = progressText("{0}/15", std::min(beaten, kGuardians));
}

void KripProgress::describe(TypeRegistry& r) {
    r.add<KripProgress>("KripProgress");
}

} // namespace triada
