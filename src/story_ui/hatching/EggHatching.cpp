/*
 * Plays out the egg hatching from one call to StartPriority, which starts the egg's animation and
 * sound, shows the countdown and books four delayed steps. The steps run on their own delays,
 * while update counts Timee down separately and writes it to the screen. Changing Timee therefore
 * does not move the steps.
 */
#include "story_ui/hatching/EggHatching.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"

#include <string>

namespace triada {

namespace {
// All four delays count from StartPriority, not from the step before: the big creature comes 16 s
// after the small one.
constexpr float kEggGone = 2.0f;
constexpr float kLittleOut = 2.0f;
constexpr float kBigOut = 18.0f;
constexpr float kBoxShown = 120.0f;
} // namespace

void EggHatching::StartPriority() {
    Egg->setBool("Death", true);
    egz->play();
    StartPr = true;
    Tim->setActive(true);
    invoke(&EggHatching::Eggs, kEggGone);
    invoke(&EggHatching::Litle, kLittleOut);
    invoke(&EggHatching::BIG, kBigOut);
    invoke(&EggHatching::BOX, kBoxShown);
}

void EggHatching::update() {
    // The frame that takes Timee below zero is the last to count; from then on the text below
    // stays. Timee has to start above zero for a number to be seen.
    if (StartPr && Timee >= 0) {
        Timee -= time().deltaTime();
        Timer->text = std::to_string(roundHalfToEven(Timee));
    }
    if (Timee <= 0) Timer->text = kCongratulation;
}

void EggHatching::Eggs() {
    egg->setActive(false);
}

void EggHatching::Litle() {
    LitlePriority->setActive(true);
    Zvuk->play();
}

void EggHatching::BIG() {
    BigPriority->setActive(true);
}

void EggHatching::BOX() {
    box->setActive(true);
}

void EggHatching::describe(TypeRegistry& r) {
    // Registered as "PriorityStart", the name that DialogueManager's warning uses for it.
    r.add<EggHatching>("PriorityStart", [](TypeRegistry::Builder<EggHatching>& b) {
        b.field("LitlePriority", &EggHatching::LitlePriority)
            .field("BigPriority", &EggHatching::BigPriority)
            .field("Egg", &EggHatching::Egg)
            .field("egg", &EggHatching::egg)
            .field("egz", &EggHatching::egz)
            .field("Zvuk", &EggHatching::Zvuk)
            .field("Timee", &EggHatching::Timee)
            .field("Timer", &EggHatching::Timer)
            .field("Tim", &EggHatching::Tim)
            .field("box", &EggHatching::box)
            .method("StartPriority", &EggHatching::StartPriority)
            .method("Eggs", &EggHatching::Eggs)
            .method("Litle", &EggHatching::Litle)
            .method("BIG", &EggHatching::BIG)
            .method("BOX", &EggHatching::BOX);
    });
}

} // namespace triada
