/*
 * Lifts the hero chosen by who while this trigger touches ground. The reference bound in start is
 * the one onTriggerStay uses, so who must be set before start runs and stay the same afterwards.
 */
#include "heroes/controls/DopJump.h"

#include "heroes/art/ArtScript.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

namespace {
// Replaces the whole velocity, so sideways speed is zero until something sets it again.
template <class Hero> void lift(Ref<Hero>& hero) { hero->rb->setVelocity(Vec2(0, DopJump::kLift)); }
} // namespace

void DopJump::start() {
    if (GameObject* player = findWithTag("Player")) {
        if (who == 0) Art = player->getComponent<ArtScript>();
        if (who == 2) Kira = player->getComponent<KiraScript>();
        if (who == 3) Fill = player->getComponent<FillScript>();
    }
    Art.setLabel("Art (the ArtScript of the object tagged Player)");
    Kira.setLabel("Kira (the KiraScript of the object tagged Player)");
    Fill.setLabel("Fill (the FillScript of the object tagged Player)");
    // The move is relative, so the offset adds to the place the scene gave the trigger.
    transform().translate(Vec3(0.83f, -0.03f, 2.33f));
}

void DopJump::onTriggerStay(Collider2D& other) {
    if (!other.gameObject().compareTag("Ground")) return;
    switch (who) {
    case 0: lift(Art); break;
    case 2: lift(Kira); break;
    case 3: lift(Fill); break;
    // A who of 1, for example, lifts nobody.
    default: break;
    }
}

void DopJump::describe(TypeRegistry& r) {
    r.add<DopJump>("DopJump", [](TypeRegistry::Builder<DopJump>& b) { b.field("who", &DopJump::who); });
}

} // namespace triada
