#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeRegistry.h"
#include "story_ui/dialogue/DialogueTrigger.h"

#include <deque>
#include <string>

namespace triada {

class Animator;
class ArtGroundFighter;
class KiraGroundFighter;
class FillGroundFighter;
class Morgart;
class Text;

// The scene's dialogue box: a queue of sentences typed out one character per frame. The box
// opens through its animator's bool "startOpen"; the talk zone's prompt hides through "Open".
class DialogueManager : public Behaviour {
public:
    Ref<triada::Text> dialogueText;
    Ref<Animator> Dialogue;
    Ref<Animator> SDialogue;
    // The Morgart encounter: at the end of its conversation the chapter's figure walks off and
    // the manager leaves the scene with it.
    Ref<triada::Morgart> Morgart;
    Ref<triada::ArtGroundFighter> Enemy;
    Ref<triada::KiraGroundFighter> Enemy1;
    Ref<triada::FillGroundFighter> Enemy3;
    int player = 0; // chapter of the scene: 1 Art, 2 Kira, 3 Fill

    void start() override;

    void StartDialogue(const triada::Dialogue& dialogue);
    // As StartDialogue, and the egg hatching begins three seconds later.
    void StartPriority(const triada::Dialogue& dialogue1);
    void DisplayNextSentence();
    void EndDialogue();
    void Str();
    // A level frame's prompt serves whichever talk zone of the map the hero last walked into.
    void enterZone(DialogueTrigger* zone) { zone_ = zone; }
    void TalkInZone();

    bool open() const;
    size_t queued() const { return sentences.size(); }

    static void describe(TypeRegistry& r);

private:
    Routine TypeSentence(std::string sentence);
    void sendMorgartAway();

    std::deque<std::string> sentences;
    RoutineId typing_ = 0;
    Ref<DialogueTrigger> zone_;
};

} // namespace triada
