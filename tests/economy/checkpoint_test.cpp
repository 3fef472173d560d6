/*
 * Checks what a checkpoint does when a collider enters it: a hero tagged "Player" raises the flag
 * and gets back health, shield, rounds or energy, while an enemy lowers the flag again. The
 * fixture builds the checkpoint, a hero and an enemy, and the tests add the hero behaviour they
 * need. They set its start, current and spent fields by hand, call onTriggerEnter directly without
 * any physics contact, and read the fields back.
 */
#include "EconomyFixture.h"

#include "economy/levels/CheckpointController.h"
#include "heroes/art/ArtScript.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"

namespace triada::testing {
namespace {

// Hero behaviours are added switched off: the checkpoint only reads and writes their fields.
class CheckpointTest : public EconomyFixture {
protected:
    void SetUp() override {
        GameObject& cp = engine.world().create("Checkpoint");
        cp.addComponent<Animator>();
        checkpoint = &cp.addComponent<CheckpointController>();
        hero = &engine.world().create("Hero");
        hero->setTag("Player");
        heroCollider = &hero->addComponent<BoxCollider2D>();
        GameObject& enemy = engine.world().create("Enemy");
        enemy.setTag("Enemy");
        enemyCollider = &enemy.addComponent<BoxCollider2D>();
        frames(1);
    }
    // Works on whatever object `hero` points to at that moment, so a test that swaps the hero has
    // to reassign the pointer first.
    template <class Hero> Hero& addHero() {
        Hero& h = hero->addComponent<Hero>();
        h.setEnabled(false);
        return h;
    }
    bool pointShown() { return obj("Checkpoint")->getComponent<Animator>()->getBool("Point"); }

    CheckpointController* checkpoint = nullptr;
    GameObject* hero = nullptr;
    Collider2D* heroCollider = nullptr;
    Collider2D* enemyCollider = nullptr;
};

TEST_F(CheckpointTest, ArtGetsBackWhatItRecordedAsSpentOnlyWhereItIsShort) {
    ArtScript& art = addHero<ArtScript>();
    art.startHealth1 = 100;
    art.health = 70;
    art.health2 = 30;
    art.startShield1 = 50;
    art.shield1 = 50; // full: unchanged
    art.shield2 = 20;
    art.startBullet1 = 7;
    art.bullet11 = 6;
    art.Bullet2 = 5; // not clamped: 11
    checkpoint->onTriggerEnter(*heroCollider);
    EXPECT_EQ(art.health, 100);
    EXPECT_FLOAT_EQ(art.shield1, 50.0f);
    EXPECT_EQ(art.bullet11, 11);
    EXPECT_TRUE(checkpoint->point);
    EXPECT_TRUE(pointShown());
    checkpoint->onTriggerEnter(*heroCollider); // full health now; the rounds stay over capacity
    EXPECT_EQ(art.health, 100);
    EXPECT_EQ(art.bullet11, 11);
    // The shield was full at both earlier contacts, so its recorded 20 is still to be had: 10 + 20
    // = 30, short of the 50 it started with.
    art.shield1 = 10;
    checkpoint->onTriggerEnter(*heroCollider);
    EXPECT_FLOAT_EQ(art.shield1, 30.0f);
}

TEST_F(CheckpointTest, KiraAndFillRefillEnergyAndHealth) {
    KiraScript& kira = addHero<KiraScript>();
    kira.startEnergy1 = 10;
    kira.energy1 = 4;
    kira.energy2 = 6;
    kira.startHealth1k = 80;
    kira.healthk = 80;
    kira.health2k = 15;
    checkpoint->onTriggerEnter(*heroCollider);
    // Energy is short and gets 4 + 6 = 10. Health already stands at its start value, so the
    // recorded 15 is not added.
    EXPECT_EQ(kira.energy1, 10);
    EXPECT_EQ(kira.healthk, 80);

    // The collider goes with its object, so both hero and heroCollider must point at the new hero
    // before the next contact.
    engine.destroy(*hero); // a Fill hero takes over
    frames(1);
    hero = &engine.world().create("Hero2");
    hero->setTag("Player");
    heroCollider = &hero->addComponent<BoxCollider2D>();
    FillScript& fill = addHero<FillScript>();
    fill.startEnergy1f = 20;
    fill.energy1f = 20;
    fill.energy2f = 9;
    fill.startHealth1f = 60;
    fill.healthf = 10;
    fill.health2f = 25;
    checkpoint->onTriggerEnter(*heroCollider);
    // The reverse of the Kira case: energy is full and ignores the 9, health gets 10 + 25 = 35 and
    // stays under 60.
    EXPECT_EQ(fill.energy1f, 20);
    EXPECT_EQ(fill.healthf, 35);
}

TEST_F(CheckpointTest, AnythingElsePassingClearsTheFlagAndGivesNothing) {
    ArtScript& art = addHero<ArtScript>();
    art.startHealth1 = 100;
    art.health = 10;
    art.health2 = 30;
    checkpoint->onTriggerEnter(*heroCollider);
    ASSERT_TRUE(checkpoint->point);
    checkpoint->onTriggerEnter(*enemyCollider);
    EXPECT_FALSE(checkpoint->point);
    EXPECT_FALSE(pointShown());
    // 10 + 30 from the hero's own contact; the enemy's contact neither adds to it nor takes it
    // back.
    EXPECT_EQ(art.health, 40);
}

TEST_F(CheckpointTest, AHeroWithoutAHeroBehaviourGetsOnlyTheFlag) {
    checkpoint->onTriggerEnter(*heroCollider);
    EXPECT_TRUE(checkpoint->point);
    EXPECT_TRUE(pointShown());
}

} // namespace
} // namespace triada::testing
