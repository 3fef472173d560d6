/*
 * Fires a projectile from firePoint while the button is held, at most one per reload. The gun flag
 * links the steps: Shoot clears it and the delayed AttackReset sets it again.
 */
#include "heroes/projectiles/Gun.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void Gun::start() {
    press_.watch(gunBtn.tryGet());
    PosGunBtn = press_.restingY();
}

void Gun::update() {
    if (press_.held() && gun) Shoot();
}

void Gun::Shoot() {
    // Cleared before the reset is scheduled, so the frames in between cannot fire.
    gun = false;
    instantiate(bullet, firePoint->position(), firePoint->rotation());
    invoke(&Gun::AttackReset, kReload);
}

void Gun::AttackReset() {
    gun = true;
}

void Gun::describe(TypeRegistry& r) {
    r.add<Gun>("Gun", [](TypeRegistry::Builder<Gun>& b) {
        b.field("firePoint", &Gun::firePoint)
            .field("gunBtn", &Gun::gunBtn)
            .field("PosGunBtn", &Gun::PosGunBtn)
            .field("bullet", &Gun::bullet)
            .field("gun", &Gun::gun)
            .method("Shoot", &Gun::Shoot)
            .method("AttackReset", &Gun::AttackReset);
    });
}

} // namespace triada
