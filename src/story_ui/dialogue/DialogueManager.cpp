/*
 * Runs the dialogue box: a conversation is copied into a queue, and each call to
 * DisplayNextSentence takes one sentence from it and types it out through a routine. The call that
 * finds the queue empty closes the box, and in the Morgart encounter also sends a figure away and
 * destroys the manager. Conversations come either from a trigger directly or from the zone
 * remembered by enterZone. StartPriority adds a delayed call that starts the egg hatching.
 */
#include "story_ui/dialogue/DialogueManager.h"

#include "enemies/ground/ArtGroundFighter.h"
#include "enemies/ground/FillGroundFighter.h"
#include "enemies/ground/KiraGroundFighter.h"
#include "enemies/roles/Morgart.h"
#include "enemies/roles/RoleOperations.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "story_ui/dialogue/DialogueTrigger.h"
#include "story_ui/hatching/EggHatching.h"

namespace triada {

namespace {

constexpr float kHatchingDelay = 3.0f;

// Bytes of the UTF-8 character starting at s[i]: the box types letters, not bytes.
size_t charLength(const std::string& s, size_t i) {
    // The lead byte's top bits give the length: 0xD0 shifted right by 5 is 6, so two bytes. A
    // stray continuation byte such as 0x90 matches no pattern and counts as one.
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A broken sequence is passed through byte by byte rather than read past the end.
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

} // namespace

void DialogueManager::start() {
    sentences.clear();
}

void DialogueManager::StartDialogue(const triada::Dialogue& dialogue) {
    // Opened before the first sentence is asked for, because an empty conversation makes
    // DisplayNextSentence close the box again.
    Dialogue->setBool("startOpen", true);
    SDialogue->setBool("Open", false);
    // Replaces whatever an interrupted conversation left queued.
    sentences.assign(dialogue.sentences.begin(), dialogue.sentences.end());
    DisplayNextSentence();
}

void DialogueManager::TalkInZone() {
    if (DialogueTrigger* zone = zone_.tryGet()) StartDialogue(zone->dialogue);
    else Log::warning("DialogueManager TalkInZone: the hero is in no talk zone");
}

void DialogueManager::StartPriority(const triada::Dialogue& dialogue1) {
    StartDialogue(dialogue1);
    invoke(&DialogueManager::Str, kHatchingDelay);
}

void DialogueManager::DisplayNextSentence() {
    if (!sentences.empty()) {
        std::string next = std::move(sentences.front());
        sentences.pop_front();
        // Two routines at once would both append to the same text, so the earlier one is stopped
        // even in mid-sentence.
        if (typing_) stopRoutine(typing_);
        typing_ = startRoutine(TypeSentence(std::move(next)));
        return;
    }
    // For two sentences, StartDialogue shows the first, the next call the second, and the one
    // after that gets here.
    EndDialogue();
    triada::Morgart* m = Morgart.tryGet();
    if (m && (m->Morgartt == 1 || m->PuppetMorgarts == 1)) sendMorgartAway();
}

void DialogueManager::sendMorgartAway() {
    switch (player) {
    case 1:
        rolesOf<ArtFighterRow>(*Enemy).AndGoBack(*Enemy);
        break;
    case 2:
        rolesOf<KiraFighterRow>(*Enemy1).AndGoBack(*Enemy1);
        break;
    case 3:
        rolesOf<FillFighterRow>(*Enemy3).AndGoBack(*Enemy3);
        break;
    default:
        break;
    }
    // Reached for every value of player, so the manager goes even when no figure is sent off.
    destroy(gameObject());
}

void DialogueManager::EndDialogue() {
    // Closes the box only; the queue and the typing routine are left as they are, and Morgart is
    // not sent away.
    Dialogue->setBool("startOpen", false);
}

void DialogueManager::Str() {
    EggHatching* hatching = engine().world().findBehaviour<EggHatching>();
    if (!hatching) {
        Log::warning("DialogueManager on '" + gameObject().name() +
                     "' Str: the scene has no active PriorityStart to start the hatching");
        return;
    }
    hatching->StartPriority();
}

bool DialogueManager::open() const {
    return Dialogue && Dialogue->getBool("startOpen");
}

Routine DialogueManager::TypeSentence(std::string sentence) {
    dialogueText->text.clear();
    for (size_t i = 0; i < sentence.size();) {
        size_t n = charLength(sentence, i);
        dialogueText->text.append(sentence, i, n);
        i += n;
        // Ends right after the last letter, without waiting for one more frame.
        if (i >= sentence.size()) break;
        // A routine started during this frame's updates is resumed again by this frame's
        // routine pass; the next letter waits for a frame that has really begun.
        uint64_t typedIn = time().frameCount();
        do
            co_await nextFrame();
        while (time().frameCount() == typedIn);
    }
}

void DialogueManager::describe(TypeRegistry& r) {
    r.add<DialogueManager>("DialogueManager", [](TypeRegistry::Builder<DialogueManager>& b) {
        b.field("dialogueText", &DialogueManager::dialogueText)
            .field("Dialogue", &DialogueManager::Dialogue)
            .field("SDialogue", &DialogueManager::SDialogue)
            .field("Morgart", &DialogueManager::Morgart)
            .field("Enemy", &DialogueManager::Enemy)
            .field("Enemy1", &DialogueManager::Enemy1)
            .field("Enemy3", &DialogueManager::Enemy3)
            .field("player", &DialogueManager::player)
            .method("DisplayNextSentence", &DialogueManager::DisplayNextSentence)
            .method("EndDialogue", &DialogueManager::EndDialogue)
            .method("Str", &DialogueManager::Str)
            .method("TalkInZone", &DialogueManager::TalkInZone);
    });
}

} // namespace triada
