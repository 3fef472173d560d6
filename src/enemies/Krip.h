#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class AudioSource;
class LevelHero;

// The Krip ally on the scene object "Krip": it waits at "KripPoint" and fights beside the hero of
// the chapter. On start it finds its point and the hero, scales its damage by the hero level
// (x2 from level 15, x4 from 20) and, in the Art chapter, loads the stored experience counters
// into the hero; every frame of the Art chapter it stores them back, since its hits credit the
// hero between the hero's own reads and writes.
//
// While an enemy stays in its trigger it attacks: it steps at every collider on the enemy layers
// within five times its reach, and every 0.5 s hits the chapter's ground fighters in reach (in the
// Art chapter a melee hit plus one experience point for the hero per enemy, elsewhere a projectile
// hit, which credits the hero through the enemy). 14 s after something else stays in its trigger
// it goes back to its point.
class Krip : public Behaviour {
public:
    enum Chapter { kArt = 1, kKira = 2, kFill = 3 };

    Ref<Transform> attackPos;
    float attackRange = 0;
    int isEnemy = 0;
    int damage = 0;
    Ref<AudioSource> Attak1;
    int Player = 0;

    void start() override;
    void update() override;
    void onTriggerStay(Collider2D& other) override;

    void Attack();
    void GoBack();
    void AttackReset() { attack = true; }
    void Exit() { StartAttack = 0; }

    LevelHero* hero() const { return Hero.tryGet(); }
    Transform* point() const { return KripPoint.tryGet(); }
    bool attacking() const { return StartAttack == 1; }
    bool hitReady() const { return attack; }

    static void describe(TypeRegistry& r);

private:
    void findChapter();
    // The hit on one collider in reach, by chapter.
    void hit(GameObject& target);

    float flip = 0;
    float flip1 = 180;
    Ref<Transform> KripPoint;
    Ref<Transform> TransformEnemy;
    float a = 2.5f;
    int StartAttack = 0;
    bool attack = true;
    Ref<LevelHero> Hero;
};

} // namespace triada
