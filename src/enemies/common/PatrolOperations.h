#pragma once

#include "platform/core/TypeRegistry.h"

namespace triada {

// The operations every patrolling melee foe of the chapters offers by name (Enemy, Enemy1, Enemy3,
// Enemyy, FatherFrost): its damage entries, the patrol's moves and the timers' ends, for named
// timers, animation events and the heroes' hits.
template <class T> void describePatrolOperations(TypeRegistry::Builder<T>& b) {
    b.method("TakeDamage", &T::TakeDamage)
        .method("TakeDamage1", &T::TakeDamage1)
        .method("Attack", &T::Attack)
        .method("Angry", &T::Angry)
        .method("GoBack", &T::GoBack)
        .method("Jump", &T::Jump)
        .method("Chill", &T::Chill)
        .method("RandomEvent", &T::RandomEvent)
        .method("OffShield", &T::OffShield)
        .method("AttackReset", &T::AttackReset)
        .method("ResetMaterial", &T::ResetMaterial)
        .method("DestroyEnemy", &T::DestroyEnemy);
}

} // namespace triada
