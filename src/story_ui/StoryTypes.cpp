/*
 * Registers the dialogue, hatching and ambience behaviours by running each class's describe on one
 * registry. The behaviours that sit directly in story_ui, such as Canvas and KripProgress, go
 * through registerStoryUiTypes instead. A new behaviour in these three folders needs its include
 * and its describe call here.
 */
#include "story_ui/StoryTypes.h"

#include "story_ui/ambience/Audio.h"
#include "story_ui/ambience/EffectFade.h"
#include "story_ui/ambience/Effects.h"
#include "story_ui/ambience/Lightscr.h"
#include "story_ui/ambience/Rain.h"
#include "story_ui/ambience/rpl.h"
#include "story_ui/dialogue/BoxSlide.h"
#include "story_ui/dialogue/CloseDialog.h"
#include "story_ui/dialogue/DialogueAnim.h"
#include "story_ui/dialogue/DialogueManager.h"
#include "story_ui/dialogue/DialogueTrigger.h"
#include "story_ui/hatching/Priority.h"
#include "story_ui/hatching/PriorityStart.h"

namespace triada {

void registerStoryTypes(TypeRegistry& r) {
    DialogueManager::describe(r);
    DialogueTrigger::describe(r);
    DialogueAnim::describe(r);
    CloseDialog::describe(r);
    BoxSlide::describe(r);
    PriorityStart::describe(r);
    Priority::describe(r);
    Audio::describe(r);
    rpl::describe(r);
    Rain::describe(r);
    Lightscr::describe(r);
    Effects::describe(r);
    EffectFade::describe(r);
}

} // namespace triada
