#pragma once

#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class AudioSource;
class GameObject;
class Transform;

// The scene fields and the pace of a patrolling melee enemy, the same for the chapters' ground
// fighters and the arena's enemies: the hop, the patrol and chase radii, the strike circle and its damage, the
// health bar and the shield (its timing: RandomShield), the strike sounds and the close range `a` inside
// which it strikes standing. Health stays with the enemy: its kind differs between the chapters.
struct MeleeFighterFields {
    static constexpr float kChaseSpeed = 4.0f;  // units a second
    static constexpr float kReturnSpeed = 2.0f; // back to the patrol point
    static constexpr float kStrikeReload = 2.0f;

    float jumpForce = 0;
    int positionOfPatrol = 0;
    Ref<Transform> point;
    float stoppingDistance = 0;
    Ref<Transform> attackPos;
    float attackRange = 0;
    int isPlayer = 0; // layer mask
    int damage = 0;
    float start1Health = 0;
    Ref<GameObject> healthBarEnemy;
    bool shield = false;
    Ref<AudioSource> Attak1;
    Ref<AudioSource> Damagee;
    float a = 0;

    // From the hop to the strike's damage.
    template <class T> static void describeReach(TypeRegistry::Builder<T>& b) {
        b.field("jumpForce", &T::jumpForce)
            .field("positionOfPatrol", &T::positionOfPatrol)
            .field("point", &T::point)
            .field("stoppingDistance", &T::stoppingDistance)
            .field("attackPos", &T::attackPos)
            .field("attackRange", &T::attackRange)
            .field("isPlayer", &T::isPlayer)
            .field("damage", &T::damage);
    }

    // The full health the bar divides by, the bar and the shield.
    template <class T> static void describeGuard(TypeRegistry::Builder<T>& b) {
        b.field("start1Health", &T::start1Health)
            .field("healthBarEnemy", &T::healthBarEnemy)
            .field("shield", &T::shield);
    }

    template <class T> static void describeStrikeSounds(TypeRegistry::Builder<T>& b) {
        b.field("Attak1", &T::Attak1).field("Damagee", &T::Damagee).field("a", &T::a);
    }
};

} // namespace triada
