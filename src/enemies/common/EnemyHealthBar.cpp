#include "enemies/common/EnemyHealthBar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "world/HitFeedback.h"

#include <cmath>

namespace triada {

void showEnemyHealth(GameObject* bar, float health, float full) {
    if (!bar) return;
    // The bar still shows the health before this change: what it loses is the hit.
    float before = bar->transform().localScale().x * full;
    if (health < before - 0.5f) {
        Transform* owner = bar->transform().parent();
        Vec3 at = owner ? owner->position() : bar->transform().position();
        HitFeedback::report(bar->engine(), at, int(std::lround(before - std::max(health, 0.0f))));
        if (health <= 0 && before > 0) HitFeedback::kill(bar->engine(), at);
    }
    bar->transform().setLocalScale(Vec3(health / full, health > 0 ? 1.0f : 0.0f, 0.0f));
}

} // namespace triada
