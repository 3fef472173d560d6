/*
 * Switches a checkpoint on when the hero enters and off when anything else does, keeping the
 * animator's "Point" bool and the point field in step.
 */
#include "economy/levels/CheckpointController.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "shared/LevelHero.h"

namespace triada {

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
    // The hero is looked up by tag, not taken from the collider that entered.
    if (GameObject* hero = findWithTag("Player")) refill(*hero);
    point = true;
}

void CheckpointController::refill(GameObject& hero) {
    // An object without a LevelHero gets no refill, yet the checkpoint still turns on.
    if (LevelHero* h = hero.getComponent<LevelHero>()) {
        hero_ = h;
        h->refillAtCheckpoint();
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
