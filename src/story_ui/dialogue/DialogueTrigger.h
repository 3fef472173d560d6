#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"
#include "story_ui/dialogue/Dialogue.h"

namespace triada {

// Holds one conversation and hands it to the scene's dialogue manager (bound to the prompt's
// button, or once only to the button that begins the egg hatching).
class DialogueTrigger : public Behaviour {
public:
    triada::Dialogue dialogue;

    void TriggerDialogue();
    void StrPrior();

    static void describe(TypeRegistry& r);
};

} // namespace triada
