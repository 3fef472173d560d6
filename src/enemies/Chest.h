#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Animator;
class AudioSource;

// A breakable chest with a health bar: the Art and Fill projectiles hit it. It has no shield and
// does not flash; at 0 health it plays "death" and is removed 0.5 s later, taking further hits
// meanwhile. It writes the shared "start1Health" key like the enemies.
class Chest : public Behaviour {
public:
    static constexpr float kBreakDelay = 0.5f;

    int health = 0;
    float start1Health = 0;
    Ref<GameObject> healthBarEnemy;
    Ref<AudioSource> Damagee;

    void start() override;
    void update() override;

    void TakeDamage1(int damage1);
    void DestroyEnemy();

    static void describe(TypeRegistry& r);

private:
    Ref<Animator> anim;
};

} // namespace triada
