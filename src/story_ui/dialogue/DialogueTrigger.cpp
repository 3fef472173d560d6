/*
 * Passes its own conversation to the active dialogue manager found in the scene, either as plain
 * talk or as the talk that leads into the hatching.
 */
#include "story_ui/dialogue/DialogueTrigger.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "story_ui/dialogue/DialogueManager.h"

namespace triada {

namespace {

// Looked up on each call rather than stored; op only names the caller in the warning, and a null
// result lets the caller skip the dialogue.
DialogueManager* sceneManager(const DialogueTrigger& t, const char* op) {
    auto* dm = t.engine().world().findBehaviour<DialogueManager>();
    if (!dm)
        Log::warning("DialogueTrigger on '" + t.gameObject().name() + "' " + op +
                     ": the scene has no active DialogueManager");
    return dm;
}

} // namespace

void DialogueTrigger::TriggerDialogue() {
    if (auto* dm = sceneManager(*this, "TriggerDialogue")) dm->StartDialogue(dialogue);
}

void DialogueTrigger::StrPrior() {
    if (auto* dm = sceneManager(*this, "StrPrior")) dm->StartPriority(dialogue);
    // Switches itself off even if no manager was found. The three-second wait is booked on the
    // manager, not on this object.
    gameObject().setActive(false);
}

void DialogueTrigger::describe(TypeRegistry& r) {
    r.add<DialogueTrigger>("DialogueTrigger", [](TypeRegistry::Builder<DialogueTrigger>& b) {
        b.field("dialogue", &DialogueTrigger::dialogue)
            .method("TriggerDialogue", &DialogueTrigger::TriggerDialogue)
            .method("StrPrior", &DialogueTrigger::StrPrior);
    });
}

} // namespace triada
