/*
 * Turns a trigger area into a place to talk: entry by the hero opens the prompt and registers the
 * area's conversation, and an exit hides the prompt and closes the box.
 */
#include "story_ui/dialogue/TalkZone.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "story_ui/dialogue/DialogueManager.h"
#include "story_ui/dialogue/DialogueTrigger.h"

namespace triada {

void TalkZone::onTriggerEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    SDialogue->setBool("Open", true);
    // enterZone only remembers the trigger component; the conversation does not start until
    // TalkInZone is called.
    if (DialogueManager* manager = dm.tryGet()) manager->enterZone(gameObject().getComponent<DialogueTrigger>());
}

void TalkZone::onTriggerExit(Collider2D&) {
    SDialogue->setBool("Open", false);
    // After the Morgart conversation the manager is gone; the zone then only hides its prompt.
    if (DialogueManager* manager = dm.tryGet()) manager->EndDialogue();
}

void TalkZone::describe(TypeRegistry& r) {
    // The type is registered as "DialogueAnim", which is not the class name.
    r.add<TalkZone>("DialogueAnim", [](TypeRegistry::Builder<TalkZone>& b) {
        b.field("SDialogue", &TalkZone::SDialogue).field("dm", &TalkZone::dm);
    });
}

} // namespace triada
