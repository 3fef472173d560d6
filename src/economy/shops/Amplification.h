#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Money;
class Text;

// Art's permanent upgrades: gun (0-8), melee attack (0-10) and magazine (0-5), each with the
// coin price of its next level. The hero and its bullets load the stored levels into it before
// reading them. Here it keeps its levels and prices: loads them on start and stores the levels
// every frame. The rows' labels, bars and purchases arrive with the upgrades work.
class Amplification : public Behaviour {
public:
    static constexpr int kGunMax = 8;
    static constexpr int kAttackMax = 10;
    static constexpr int kBulletMax = 5;

    Ref<Text> Damage1;
    int Skill = 0;
    Ref<Text> GunText;
    int Mon = 0;
    Ref<GameObject> GunText1;
    Ref<GameObject> GunButton;
    int Dam = 0;
    int SkillAttack = 0;
    Ref<Text> AttackText;
    int Mon1 = 0;
    Ref<GameObject> AttackText1;
    Ref<GameObject> AttackButton;
    int SkillBullet = 0;
    Ref<Text> BulletText;
    int Mon2 = 0;
    Ref<GameObject> BulletText1;
    Ref<GameObject> BulletButton;
    Ref<::triada::Money> Money;

    void start() override;
    void update() override;

    static void describe(TypeRegistry& r);

private:
    // Bar divisors of the three rows (their maximum levels).
    float FinishSkill = 0;
    float FinishSkill2 = 0;
    float FinishSkill3 = 0;
};

} // namespace triada
