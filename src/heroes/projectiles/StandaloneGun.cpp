/*
 * Holding the button fires a bullet and lowers the gun flag, which blocks further shots until a
 * timer started by that same shot raises it again.
 */
#include "heroes/projectiles/StandaloneGun.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void StandaloneGun::start() {
    press_.watch(gunBtn.tryGet());
    PosGunBtn = press_.restingY();
}

void StandaloneGun::update() {
    if (press_.held() && gun) Shoot();
}

void StandaloneGun::Shoot() {
    // With the button held from the start, shots fall at about 0, 2 and 4 s, each on the first
    // update after the reset.
    gun = false;
    instantiate(bullet, firePoint->position(), firePoint->rotation());
    invoke(&StandaloneGun::AttackReset, kReload);
}

void StandaloneGun::AttackReset() {
    gun = true;
}

void StandaloneGun::describe(TypeRegistry& r) {
    r.add<StandaloneGun>("Gun", [](TypeRegistry::Builder<StandaloneGun>& b) {
        b.field("firePoint", &StandaloneGun::firePoint)
            .field("gunBtn", &StandaloneGun::gunBtn)
            .field("PosGunBtn", &StandaloneGun::PosGunBtn)
            .field("bullet", &StandaloneGun::bullet)
            .field("gun", &StandaloneGun::gun)
            .method("Shoot", &StandaloneGun::Shoot)
            .method("AttackReset", &StandaloneGun::AttackReset);
    });
}

} // namespace triada
