#pragma once

#include "heroes/art/ArtShopBoosts.h"
#include "heroes/common/BlowTables.h"
#include "heroes/common/Regeneration.h"
#include "heroes/experience/ExperienceTable.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"
#include "shared/HeroGauges.h"

#include <array>

namespace triada {

// Art's moves, the same for the hero of the Art chapter and the arena's networked Art, a base
// of both that declares the operations they register alike: the jump and the jet boots, the
// stored progress, the swing and the ultimate's timing, a shotgun round's bookkeeping, the
// shield and its heal, the wave, the level-up celebration, and the scene fields both declare.
// `Hero` is either hero (a friend of both); what happens on a hit, to a round fired and whom a
// swing reaches stays with the hero, given here as a callable.
template <class Hero> struct ArtMoves {
    void j() {
        if (self().isGrounded) sound(self().Jump);
    }
    void JUM() { self().setBool("JUMP", false); }
    void JUM2() { self().setBool("JUMP2", false); }
    void JB1() {}
    void AttackReset() { self().attack = true; }
    void EndUlt() { self().setBool("Ultimate", false); }
    void AttackReset1() { self().gun = true; }
    void Shield() { shield(self()); }
    void Health() { shieldHeal(self()); }
    void EndWave() { endWave(self()); }
    void Yes1() { waveReady(self()); }
    void NewLvl() { celebrate(self()); }
    void EnD1() { endCelebration(self()); }
    // Regeneration stops at full health and a full shield.
    void AdH() { Regeneration::step(self().health, self().startHealth); }
    void AdS() { Regeneration::step(self().shield1, self().startShield); }
    void ST() {}

    static constexpr int kCounters = 31; // one experience counter per hero level 1-30
    static constexpr int kMeleeGain = 3;
    static constexpr int kShotGain = 4;
    static constexpr int kUltimateFactor = ArtBlowTable::kUltimateFactor;
    static constexpr float kAttackReload = ArtBlowTable::kAttackReload;
    static constexpr float kUltimateHit = 1.0f;
    static constexpr float kUltimateReload = 8.0f;
    static constexpr float kGunReload = 1.5f;
    static constexpr float kShieldHeal = 4.0f;
    static constexpr int kShieldHealFrom = 7;
    static constexpr float kJetPose = 0.3f;
    static constexpr float kJetRefill = 15.0f;
    static constexpr float kJetRefillRest = 5.0f;
    static constexpr int kJetFuel = 7; // fuel a jet jump takes and its refill gives back
    static constexpr float kCelebration = 2.0f;
    static constexpr float kWaveLasts = 0.28f;
    static constexpr float kWaveReload = 15.0f;

    // The coin shops' eight boosts, in the order they are read on start. A boost in force (1 a
    // timed boost running, 2 a permanent one bought) raises its stat; a raised health, shield or
    // round count is the new capacity as well.
    using Boosted = ArtShopBoosts::Boosted;
    using ShopBoost = ArtShopBoosts::ShopBoost;
    static constexpr auto kShopBoosts = ArtShopBoosts::kAll;

    // Each flag is read from its key into `flags` (the shop fields that hold them, in the order
    // of kShopBoosts), then applied.
    static void startBoosts(Hero& h, const std::array<int*, kShopBoosts.size()>& flags) {
        for (size_t i = 0; i < kShopBoosts.size(); ++i) {
            const ShopBoost& bo = kShopBoosts[i];
            int& flag = *flags[i];
            flag = SavedProgress(h.prefs()).get(bo.key, flag);
            if (flag == bo.inForce) boost(h, bo.what, bo.amount);
        }
    }

    static void boost(Hero& h, Boosted what, int n) {
        switch (what) {
        case Boosted::Health:
            h.health += n;
            h.startHealth = static_cast<float>(h.health);
            h.startHealth1 = h.health;
            break;
        case Boosted::Shield:
            h.shield1 += n;
            h.startShield = static_cast<float>(h.shield1);
            h.startShield1 = static_cast<decltype(h.startShield1)>(h.shield1);
            break;
        case Boosted::Damage:
            h.da1mage += n;
            break;
        case Boosted::Rounds:
            h.bullet11 += n;
            h.startBullet = static_cast<float>(h.bullet11);
            h.startBullet1 = h.bullet11;
            break;
        }
    }

    // While the regeneration ability runs, one timer a frame for health and one for the shield.
    static void scheduleRegeneration(Hero& h) {
        if (h.startHealth > static_cast<float>(h.health))
            later(h, &Hero::AdH, Regeneration::kHealthDelay);
        else if (h.startHealth == static_cast<float>(h.health))
            later(h, &Hero::ST, Regeneration::kHealthIdle);
        if (static_cast<float>(h.shield1) < h.startShield)
            later(h, &Hero::AdS, Regeneration::kReserveDelay);
        else if (static_cast<float>(h.shield1) == h.startShield)
            later(h, &Hero::ST, Regeneration::kReserveIdle);
    }

    static void sound(const Ref<AudioSource>& source) {
        if (source) source->play();
    }

    // The running and standing poses of the weapon mode, from the physics step.
    static void runPose(Hero& h) {
        bool running = h.moveInput != 0;
        if (h.closeCombat()) {
            h.setBool("isRunning", running);
            if (!running) h.setBool("Idle", true);
        } else if (h.shotgunMode()) {
            h.setBool("Run2", running);
            if (!running) h.setBool("Idle2", true);
        }
    }

    // The jumping and landed poses of the weapon mode, once the frame knows the ground.
    static void airPose(Hero& h) {
        if (h.closeCombat()) {
            h.setBool("isJumping", !h.isGrounded);
            if (h.isGrounded) h.setBool("Idle", true);
        } else if (h.shotgunMode()) {
            h.setBool("Jump2", !h.isGrounded);
            if (h.isGrounded) {
                h.setBool("Idle2", true);
            } else {
                h.setBool("Run2", false);
                h.setBool("Idle2", false);
            }
        }
    }

    // The held swing and gun buttons: a swing on the ground; a round while loaded, the empty
    // click without rounds.
    static void pollFight(Hero& h, bool swingHeld, bool gunHeld) {
        if (swingHeld && h.isGrounded) h.Attack();
        if (gunHeld) {
            if (h.gun && h.bullet11 >= 1)
                h.Shoot();
            else if (h.bullet11 == 0)
                sound(h.Shot2);
        }
    }

    // Damage outside a raised shield and a celebration flashes and costs health; the shortfall
    // is recorded.
    static void wound(Hero& h, int damage) {
        if ((!h.shield || h.shield1 <= 0) && !h.newlevel) {
            h.flash();
            h.health -= damage;
        }
        if (h.startHealth > static_cast<float>(h.health)) h.health2 = h.startHealth1 - h.health;
    }

    static void jump(Hero& h) {
        if (!h.isGrounded) return;
        sound(h.Jump);
        h.rb->setVelocity(Vec2(0, h.jumpForce));
    }

    // A jet jump on boots with fuel: the pose of the weapon mode, and the fuel back later.
    static void jetJump(Hero& h) {
        if (h.JB < 1) return;
        h.rb->setVelocity(Vec2(0, h.jumpForce));
        sound(h.ShielD);
        if (h.closeCombat()) {
            h.setBool("JUMP", true);
            later(h, &Hero::JUM, kJetPose);
        } else if (h.shotgunMode()) {
            h.setBool("JUMP2", true);
            later(h, &Hero::JUM2, kJetPose);
        } else {
            return;
        }
        h.JB -= kJetFuel;
        later(h, &Hero::jb, kJetRefill);
    }

    static void refuel(Hero& h) {
        if (h.startJB > static_cast<float>(h.JB)) h.JB += kJetFuel;
        later(h, &Hero::JB1, kJetRefillRest);
    }

    // A swing while the last one has reloaded; `hit` deals it to whatever it reaches.
    template <class Hit> static void swing(Hero& h, Hit hit) {
        if (!h.attack || h.newlevel) return;
        sound(h.Attak1);
        h.attack = false;
        h.setTrigger("Attack");
        hit();
        later(h, &Hero::AttackReset, kAttackReload);
    }

    // The ultimate winds up, strikes a second later (UltAtt) and takes 8 s to reload.
    static void ultimate(Hero& h) {
        if (!h.attack || h.newlevel) return;
        sound(h.AudUltimate);
        h.attack = false;
        h.setBool("Ultimate", true);
        later(h, &Hero::UltAtt, kUltimateHit);
        later(h, &Hero::AttackReset, kUltimateReload);
    }

    // A shotgun round leaves; `fired` spawns it and credits the shot.
    template <class Fired> static void shoot(Hero& h, Fired fired) {
        sound(h.Shot1);
        h.gun = false;
        h.setTrigger(h.isGrounded ? "Attack1" : "Attack2");
        h.bullet11 -= 1;
        if (h.startBullet > static_cast<float>(h.bullet11)) h.Bullet2 = h.startBullet1 - h.bullet11;
        fired();
        later(h, &Hero::AttackReset1, kGunReload);
    }

    // A raised shield on the ground spends a point a frame (from level 7 it heals a moment later).
    static void shield(Hero& h) {
        if (h.shield && h.moveInput == 0 && h.shield1 > 0 && h.isGrounded && !h.newlevel) {
            if (h.Level >= kShieldHealFrom) {
                h.setTrigger("Shield1");
                later(h, &Hero::Health, kShieldHeal);
            } else {
                h.setTrigger("Shield");
            }
            h.shield1 -= 1;
            if (h.startShield > static_cast<float>(h.shield1)) h.shield2 = h.startShield1 - h.shield1;
        }
    }

    // The bars of a hero whose frame runs: health, the shield and, once `jetBoots`, the jet
    // boots' fuel. A dead one shows only its health, empty after a fall.
    static HeroGauges gauges(Hero& h, bool dead, bool fell, bool jetBoots) {
        HeroGauges g = HeroGauges::body(h.healthStat().gauge(), Gauge{static_cast<float>(h.shield1), h.startShield},
                                        dead, fell);
        if (!dead && jetBoots) g.jetBoots = Gauge{static_cast<float>(h.JB), h.startJB};
        return g;
    }

    static void shieldHeal(Hero& h) {
        if (h.shield && h.startHealth > static_cast<float>(h.health)) h.health += 1;
    }

    // The stored counters come back every frame: enemies and the Krip ally add to them.
    static void readCounters(Hero& h) { ExperienceTable::art().loadCounters(h.prefs(), h.counters); }

    static void storeProgress(Hero& h) {
        PreferencesStore& store = h.prefs();
        ExperienceTable::art().storeCounters(store, h.counters);
        SavedProgress(store).set(save_keys::kArtLevel, h.Level);
        SavedProgress(store).set(save_keys::kArtStartHealth, h.startHealth);
        SavedProgress(store).set(save_keys::kArtStartShield, h.startShield);
        SavedProgress(store).set(save_keys::kArtMeleeDamage, h.da1mage);
        SavedProgress(store).set(save_keys::kArtAdvertBoost, h.timer1Bullet);
    }

    // The wave shows for a moment and is ready again 15 s later; `clip` plays with it. The hero
    // shows and hides its wave object (showWave).
    static void wave(Hero& h, const Ref<AudioSource>& clip) {
        if (!h.Yes) return;
        h.Yes = false;
        h.D = false;
        h.showWave(true);
        h.setBool("Wave", true);
        sound(clip);
        later(h, &Hero::EndWave, kWaveLasts);
        later(h, &Hero::Yes1, kWaveReload);
    }

    static void endWave(Hero& h) {
        h.showWave(false);
        h.setBool("Wave", false);
    }

    static void waveReady(Hero& h) {
        h.Yes = true;
        h.D = true;
    }

    static void celebrate(Hero& h) {
        h.setBool("NewLvL", true);
        later(h, &Hero::EnD1, kCelebration);
    }

    static void endCelebration(Hero& h) {
        h.setBool("NewLvL", false);
        h.newlevel = false;
    }

    // A named timer on one of the operations above or of the hero's own.
    template <class Method> static void later(Hero& h, Method method, float delay) {
        h.invoke(static_cast<void (Hero::*)()>(method), delay);
    }

    static void describeRounds(TypeRegistry::Builder<Hero>& b) {
        b.field("bullet11", &Hero::bullet11)
            .field("startBullet", &Hero::startBullet)
            .field("startBullet1", &Hero::startBullet1)
            .field("Bullet2", &Hero::Bullet2)
            .field("bulletText", &Hero::bulletText);
    }

    static void describeShop(TypeRegistry::Builder<Hero>& b) {
        b.field("PanelShop", &Hero::PanelShop)
            .field("Btnshop", &Hero::Btnshop)
            .field("a", &Hero::a)
            .field("timer1Bullet", &Hero::timer1Bullet)
            .field("BtnshopBullet", &Hero::BtnshopBullet)
            .field("b", &Hero::b)
            .field("JB2", &Hero::JB2)
            .field("Money", &Hero::Money);
    }

    static void describeWeaponSounds(TypeRegistry::Builder<Hero>& b) {
        b.field("Shot1", &Hero::Shot1)
            .field("Shot2", &Hero::Shot2)
            .field("Attak1", &Hero::Attak1)
            .field("ShielD", &Hero::ShielD);
    }

    static void describeJumps(TypeRegistry::Builder<Hero>& b) {
        b.method("Jump1", &Hero::Jump1)
            .method("j", &Hero::j)
            .method("jB", &Hero::jB)
            .method("JUM", &Hero::JUM)
            .method("JUM2", &Hero::JUM2)
            .method("jb", &Hero::jb)
            .method("JB1", &Hero::JB1);
    }

    // The operations of the fight and the shop, from the swing to the rounds' advert or purchase.
    static void describeFight(TypeRegistry::Builder<Hero>& b) {
        b.method("Attack", &Hero::Attack)
            .method("AttackReset", &Hero::AttackReset)
            .method("Ultimate", &Hero::Ultimate)
            .method("UltAtt", &Hero::UltAtt)
            .method("EndUlt", &Hero::EndUlt)
            .method("Shoot", &Hero::Shoot)
            .method("AttackReset1", &Hero::AttackReset1)
            .method("Shield", &Hero::Shield)
            .method("Health", &Hero::Health)
            .method("wave", &Hero::wave)
            .method("EndWave", &Hero::EndWave)
            .method("Yes1", &Hero::Yes1)
            .method("ButtonShop", &Hero::ButtonShop)
            .method("ButtonExitShop", &Hero::ButtonExitShop)
            .method("ButtonWave", &Hero::ButtonWave)
            .method("ButtonBullet", &Hero::ButtonBullet)
            .method("AdH", &Hero::AdH)
            .method("AdS", &Hero::AdS)
            .method("ST", &Hero::ST);
    }

private:
    Hero& self() { return static_cast<Hero&>(*this); }
};

} // namespace triada
