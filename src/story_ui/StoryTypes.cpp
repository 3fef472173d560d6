/*
 * Registers the dialogue, hatching and ambience behaviours by passing one registry to each type's
 * describe. A behaviour added to these groups needs its own line here, or this call leaves it out
 * of the registry.
 */
#include "story_ui/StoryTypes.h"

#include "story_ui/ambience/DeathEffect.h"
#include "story_ui/ambience/EffectFade.h"
#include "story_ui/ambience/LightZone.h"
#include "story_ui/ambience/Music.h"
#include "story_ui/ambience/RainSound.h"
#include "story_ui/ambience/SoundPlayer.h"
#include "story_ui/dialogue/BoxSlide.h"
#include "story_ui/dialogue/CloseDialog.h"
#include "story_ui/dialogue/DialogueManager.h"
#include "story_ui/dialogue/DialogueTrigger.h"
#include "story_ui/dialogue/TalkZone.h"
#include "story_ui/hatching/EggHatching.h"
#include "story_ui/hatching/HatchedCreature.h"

namespace triada {

void registerStoryTypes(TypeRegistry& r) {
    DialogueManager::describe(r);
    DialogueTrigger::describe(r);
    TalkZone::describe(r);
    CloseDialog::describe(r);
    BoxSlide::describe(r);
    EggHatching::describe(r);
    HatchedCreature::describe(r);
    Music::describe(r);
    SoundPlayer::describe(r);
    RainSound::describe(r);
    LightZone::describe(r);
    // Goes in as "Effects": the registered name is set in describe and can differ from the class
    // name.
    DeathEffect::describe(r);
    EffectFade::describe(r);
}

} // namespace triada
