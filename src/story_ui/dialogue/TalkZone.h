#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Animator;
class DialogueManager;

// A talk zone: the hero walking into its trigger shows the prompt; anything walking out hides
// the prompt and closes the box.
class TalkZone : public Behaviour {
public:
    Ref<Animator> SDialogue;
    Ref<DialogueManager> dm;

    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;

    static void describe(TypeRegistry& r);
};

} // namespace triada
