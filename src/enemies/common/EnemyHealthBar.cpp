/*
 * Sets a bar's scale from the share of health left.
 */
#include "enemies/common/EnemyHealthBar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace triada {

void showEnemyHealth(GameObject* bar, float health, float full) {
    if (!bar) return;
    // `full` is the divisor and must not be 0. Health 30 of 40 gives x 0.75 and y 1; -10 of 40
    // gives x -0.25, hidden by y 0.
    bar->transform().setLocalScale(Vec3(health / full, health > 0 ? 1.0f : 0.0f, 0.0f));
}

} // namespace triada
