#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class ArtUpgrades;
class ArtScript;
class DiamondShop;
class Rigidbody2D;
class BoostShop;
class RoundsShop;
class PermanentShotBoosts;

// Art's shotgun round. On creation it flies along its own right direction and works out its
// damage from the hero level, the gun upgrade and the doubled-shot boosts (a boosted round is
// orange-red); it lives 1 s after its first frame and stops at the first enemy it damages or
// at the ground.
class ArtShotgunRound : public Behaviour {
public:
    static constexpr float kLifetime = 1.0f;
    static constexpr int kLevelBonusFrom = 19;
    static constexpr int kLevelBonusUpTo = 94; // the bonus needs damage at most this
    static constexpr int kLevelBonus = 25;
    static constexpr int kSkillBonus = 15; // per gun upgrade level
    static constexpr int kSkillMax = 8;
    static constexpr Color kBoostColor{250.0f / 255.0f, 77.0f / 255.0f, 39.0f / 255.0f, 1.0f};

    float speed = 5;
    Ref<Rigidbody2D> rb;
    int damage1 = 70;
    Ref<triada::BoostShop> shop;
    Ref<triada::RoundsShop> shop1;
    Ref<triada::PermanentShotBoosts> shop4;
    Ref<ArtScript> art;
    Ref<triada::ArtUpgrades> Amplification;
    Ref<triada::DiamondShop> DiamondShop;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    // A template cannot point into the level, so the hero that fires a round hands it the
    // references the template would carry (those the round does not have yet).
    void takeFrom(ArtScript& hero);

    static void describe(TypeRegistry& r);

private:
    void destroyBullet();
};

} // namespace triada
