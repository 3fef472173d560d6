#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class LevelHero;
class Rigidbody2D;

// The flyers' shot: flies straight along its right direction, hurts whichever hero it strikes
// through the hero's projectile hit point and is gone on a hit, on ground or after 4 s. Its
// damage grows with the hero level on start: the Art hero's, and in the other chapters (where
// the template has no Art hero to read) the level of the hero it finds there.
class EnemyFlyBullet : public Behaviour {
public:
    static constexpr float kLifetime = 4.0f;

    float speed = 10;
    Ref<Rigidbody2D> rb;
    int daamage1 = 0;
    Ref<LevelHero> art;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    void destroyBullet();

    // The damage added at a hero level.
    static int levelBonus(int level);
    static void describe(TypeRegistry& r);

private:
    bool timed_ = false;
};

} // namespace triada
