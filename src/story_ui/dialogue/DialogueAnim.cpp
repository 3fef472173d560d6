/*
 * Shows the talk prompt when the hero enters the trigger and tells the dialogue manager which
 * conversation belongs here; leaving hides the prompt and closes the box.
 */
#include "story_ui/dialogue/DialogueAnim.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "story_ui/dialogue/DialogueManager.h"
#include "story_ui/dialogue/DialogueTrigger.h"

namespace triada {

void DialogueAnim::onTriggerEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    SDialogue->setBool("Open", true);
    // TalkInZone later starts the conversation of the last zone given here. tryGet allows for a
    // manager that has already been destroyed.
    if (DialogueManager* manager = dm.tryGet()) manager->enterZone(gameObject().getComponent<DialogueTrigger>());
}

void DialogueAnim::onTriggerExit(Collider2D&) {
    SDialogue->setBool("Open", false);
    // After the Morgart conversation the manager is gone; the zone then only hides its prompt.
    if (DialogueManager* manager = dm.tryGet()) manager->EndDialogue();
}

void DialogueAnim::describe(TypeRegistry& r) {
    r.add<DialogueAnim>("DialogueAnim", [](TypeRegistry::Builder<DialogueAnim>& b) {
        b.field("SDialogue", &DialogueAnim::SDialogue).field("dm", &DialogueAnim::dm);
    });
}

} // namespace triada
