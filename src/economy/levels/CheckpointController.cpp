#include "economy/levels/CheckpointController.h"

#include "heroes/art/ArtScript.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"

namespace triada {

namespace {
// One stat of a hero: below its capacity it gets back the amount the hero recorded as spent.
template <class V, class C, class S> void giveBack(V& current, C capacity, S spent) {
    if (current < capacity) current += spent;
}
} // namespace

void CheckpointController::start() {
    anim = gameObject().getComponent<Animator>();
    anim.setLabel("anim (the checkpoint's own Animator)");
}

void CheckpointController::onTriggerEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) {
        anim->setBool("Point", false);
        point = false;
        return;
    }
    anim->setBool("Point", true);
    if (GameObject* hero = findWithTag("Player")) refill(*hero);
    point = true;
}

void CheckpointController::refill(GameObject& hero) {
    if (ArtScript* a = hero.getComponent<ArtScript>()) {
        art = a;
        giveBack(a->shield1, a->startShield1, a->shield2);
        giveBack(a->bullet11, a->startBullet1, a->Bullet2);
        giveBack(a->health, a->startHealth1, a->health2);
    } else if (KiraScript* k = hero.getComponent<KiraScript>()) {
        kira = k;
        giveBack(k->energy1, k->startEnergy1, k->energy2);
        giveBack(k->healthk, k->startHealth1k, k->health2k);
    } else if (FillScript* f = hero.getComponent<FillScript>()) {
        fill = f;
        giveBack(f->energy1f, f->startEnergy1f, f->energy2f);
        giveBack(f->healthf, f->startHealth1f, f->health2f);
    }
}

void CheckpointController::describe(TypeRegistry& r) {
    r.add<CheckpointController>("CheckpointController", [](TypeRegistry::Builder<CheckpointController>& b) {
        b.field("Checkpoint", &CheckpointController::Checkpoint)
            .field("Player", &CheckpointController::Player)
            .field("point", &CheckpointController::point);
    });
}

} // namespace triada
