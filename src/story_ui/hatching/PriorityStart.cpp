/*
 * Drives the hatching from a single StartPriority call. That call sets off the egg at once and
 * books the later steps with invoke; each of these switches an object on or off, and the small
 * creature's also plays a sound. Meanwhile update lowers Timee and shows it as a whole number
 * until it runs out and the congratulation takes its place.
 */
#include "story_ui/hatching/PriorityStart.h"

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
constexpr float kEggGone = 2.0f;
// Equal to kEggGone, so the egg disappears as the small creature appears.
constexpr float kLittleOut = 2.0f;
constexpr float kBigOut = 18.0f;
constexpr float kBoxShown = 120.0f;
} // namespace

void PriorityStart::StartPriority() {
    Egg->setBool("Death", true);
    egz->play();
    // Lets update begin counting; Timee keeps the value it had, as it is not reset here.
    StartPr = true;
    Tim->setActive(true);
    invoke(&PriorityStart::Eggs, kEggGone);
    invoke(&PriorityStart::Litle, kLittleOut);
    invoke(&PriorityStart::BIG, kBigOut);
    invoke(&PriorityStart::BOX, kBoxShown);
}

void PriorityStart::update() {
    if (StartPr && Timee >= 0) {
        Timee -= time().deltaTime();
        // Halves go to the even neighbour: 2.5 shows 2 and 3.5 shows 4.
        Timer->text = std::to_string(roundHalfToEven(Timee));
    }
    // Runs after the count so that it replaces the number written in the same frame.
    if (Timee <= 0) Timer->text = kCongratulation;
}

void PriorityStart::Eggs() { egg->setActive(false); }

void PriorityStart::Litle() {
    LitlePriority->setActive(true);
    Zvuk->play();
}

void PriorityStart::BIG() { BigPriority->setActive(true); }

void PriorityStart::BOX() { box->setActive(true); }

void PriorityStart::describe(TypeRegistry& r) {
    r.add<PriorityStart>("PriorityStart", [](TypeRegistry::Builder<PriorityStart>& b) {
        b.field("LitlePriority", &PriorityStart::LitlePriority)
            .field("BigPriority", &PriorityStart::BigPriority)
            .field("Egg", &PriorityStart::Egg)
            .field("egg", &PriorityStart::egg)
            .field("egz", &PriorityStart::egz)
            .field("Zvuk", &PriorityStart::Zvuk)
            .field("Timee", &PriorityStart::Timee)
            .field("Timer", &PriorityStart::Timer)
            .field("Tim", &PriorityStart::Tim)
            .field("box", &PriorityStart::box)
            .method("StartPriority", &PriorityStart::StartPriority)
            .method("Eggs", &PriorityStart::Eggs)
            .method("Litle", &PriorityStart::Litle)
            .method("BIG", &PriorityStart::BIG)
            .method("BOX", &PriorityStart::BOX);
    });
}

} // namespace triada
