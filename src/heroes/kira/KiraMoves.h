#pragma once

#include "heroes/common/BlowTables.h"
#include "shared/HeroStat.h"
#include "heroes/experience/ExperienceTable.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

// Kira's moves, the same for the hero of the Kira chapter and the arena's networked Kira, a
// base of both that declares the operations they share: the stored progress, the gun held or
// let go, a shot's energy and pose, a wound, the level-up celebration, and the stat fields both
// declare. `Hero` is either hero (a friend of both); where a shot appears stays with the hero,
// given here as a callable.
template <class Hero> struct KiraMoves {
    static constexpr int kShotCost = 2;
    static constexpr float kShotPeriod = KiraShotDamage::kShotPeriod;
    static constexpr float kCelebration = 1.3f;
    // The coin shops' boosts read on start (flag 1 while the timed boost runs).
    static constexpr int kBoostHealthAdd = 100;
    static constexpr int kBoostEnergyAdd = 450;
    // The frame's level raises; health rows follow the health boost flag, energy rows the energy
    // one. The arena's Kira has the first of each.
    static constexpr StatRaise kHealthRaises[] = {{3, 50, 125, 225}, {13, 75, 200, 300}};
    static constexpr StatRaise kEnergyRaises[] = {{5, 150, 300, 750}, {15, 200, 500, 950}};

    static HeroStat health(Hero& h) { return h.healthOf(); }
    static HeroStat energy(Hero& h) { return h.energyOf(); }

    // The timed health and energy boosts of the coin shop, each flag read from its key first.
    static void startBoosts(Hero& h, int& healthFlag, int& energyFlag) {
        energyFlag = SavedProgress(h.prefs()).get(save_keys::kShopBoost3, energyFlag);
        if (energyFlag == 1) energy(h).boost(kBoostEnergyAdd);
        healthFlag = SavedProgress(h.prefs()).get(save_keys::kShopBoost2, healthFlag);
        if (healthFlag == 1) health(h).boost(kBoostHealthAdd);
    }

    // The raises up to row `rows` of each table.
    static void raise(Hero& h, size_t rows, int healthFlag, int energyFlag) {
        for (size_t i = 0; i < rows; ++i) {
            kHealthRaises[i].apply(health(h), h.Lev, healthFlag);
            kEnergyRaises[i].apply(energy(h), h.Lev, energyFlag);
        }
    }

    void AttackReset() { self().gun = true; }
    void NewLvl() { celebrate(self()); }
    void EnD1() { endCelebration(self()); }

    // A named timer on one of the operations above or of the hero's own.
    template <class Method> static void later(Hero& h, Method method, float delay) {
        h.invoke(static_cast<void (Hero::*)()>(method), delay);
    }

    // Airborne, the jump pose replaces the run.
    static void airPose(Hero& h) {
        h.setBool("isJumping", !h.isGrounded);
        if (!h.isGrounded) h.setBool("isRunning", false);
    }

    // The frame's gun: let go, the shooting poses end; held, it fires while reloaded and charged.
    static void gun(Hero& h, bool held) {
        if (!held) {
            h.setBool("Attack", false);
            h.setBool("Run-Attack", false);
            h.setBool("Jump-Attack", false);
        } else if (h.gun && h.energy1 > 0) {
            h.Shoot();
        }
    }

    // A shot costs energy; `fire` makes it appear.
    template <class Fire> static void shoot(Hero& h, Fire fire) {
        h.gun = false;
        h.setBool(!h.isGrounded ? "Jump-Attack" : h.moveInput == 0 ? "Attack" : "Run-Attack", true);
        Hero::play(h.Attackk);
        h.energy1 -= kShotCost;
        if (h.startEnergy > static_cast<float>(h.energy1)) h.energy2 = h.startEnergy1 - h.energy1;
        fire();
        later(h, &Hero::AttackReset, kShotPeriod);
    }

    // The bars of a hero whose frame runs: health and energy. A dead one shows only its health,
    // empty after a fall.
    static HeroGauges gauges(Hero& h, bool dead, bool fell) {
        return HeroGauges::body(health(h).gauge(), energy(h).gauge(), dead, fell);
    }

    // Damage outside a celebration flashes and costs health; the shortfall is recorded.
    static void wound(Hero& h, int damage) {
        if (!h.newlevel) {
            h.flash();
            h.healthk -= damage;
        }
        if (h.startHealthk > static_cast<float>(h.healthk)) h.health2k = h.startHealth1k - h.healthk;
    }

    // The first `stored` counters of Kira's ladder come back every frame (enemies add to them).
    static void readCounters(Hero& h, size_t stored) {
        SavedProgress p(h.prefs());
        for (size_t i = 0; i < stored; ++i) h.counters[i] = p.get(save_keys::kKiraCounters, i, 0);
    }

    static void storeProgress(Hero& h, size_t stored) {
        PreferencesStore& p = h.prefs();
        for (size_t i = 0; i < stored; ++i) SavedProgress(p).set(save_keys::kKiraCounters, i, h.counters[i]);
        SavedProgress(p).set(save_keys::kKiraLevel, h.Lev);
        SavedProgress(p).set(save_keys::kKiraStartHealth, h.startHealthk);
        SavedProgress(p).set(save_keys::kKiraStartEnergy, h.startEnergy);
        SavedProgress(p).set(save_keys::kKiraAdvertBoost, h.timer1Bullet1);
    }

    static void celebrate(Hero& h) {
        h.setBool("NewLvL", true);
        later(h, &Hero::EnD1, kCelebration);
    }

    static void endCelebration(Hero& h) {
        h.setBool("NewLvL", false);
        h.newlevel = false;
    }

private:
    Hero& self() { return static_cast<Hero&>(*this); }
};

} // namespace triada
