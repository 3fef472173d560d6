#pragma once

namespace triada {

// The numbers of the heroes' blows that need no engine: the heroes use them, and the room
// server derives from them the strongest blow and the quickest attacks it lets a member claim.
struct ArtBlowTable {
    static constexpr int kUltimateFactor = 4;  // the ultimate's strike is this many swings
    static constexpr float kAttackReload = 1.0f;
    // A stored damage below this gets the arena's bonus on start.
    static constexpr int kDamageBelow = 30;
    static constexpr int kDamageBonus = 20;
};

// A Kira shot's damage: the template's own raised by the boosts in force for the shot.
struct KiraShotDamage {
    static constexpr int kBase = 70;
    static constexpr int kLevelBonusFrom = 8;
    static constexpr int kLevelBonusUpTo = 34; // damage at or below this takes the level bonus
    static constexpr int kLevelBonus = 10;
    static constexpr int kDamageBoost = 20;
    static constexpr int kSkillStep = 5;
    static constexpr int kSkillTop = 10;
    static constexpr float kShotPeriod = 0.25f;
    static constexpr float kLifetime = 1.0f;   // a shot in flight may still hit this long

    // The boosts in force for one shot, as stored flags.
    struct Boosts {
        int level = 1;        // the shooter's hero level
        int damageBoost = 0;  // "timerRunnin": 1 adds the shop's damage
        int skill = 0;        // "KSkill", the gun upgrade 1-10
        bool doubled = false; // the advert and diamond boosts together
        int doubler = 0;      // "timerRunnin10": 2 doubles
    };

    static constexpr int of(int base, const Boosts& boosts) {
        int damage = base;
        if (boosts.level >= kLevelBonusFrom && damage <= kLevelBonusUpTo) damage += kLevelBonus;
        if (boosts.damageBoost == 1) damage += kDamageBoost;
        if (boosts.skill >= 1 && boosts.skill <= kSkillTop) damage += kSkillStep * boosts.skill;
        if (boosts.doubled) damage *= 2;
        if (boosts.doubler == 2) damage *= 2;
        return damage;
    }
};

} // namespace triada
