/*
 * Writes the two values enemies share and turns the stored attack skill into extra melee damage.
 */
#include "enemies/common/EnemyKeys.h"

#include "economy/shops/Amplification.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada::enemy_keys {

namespace {
constexpr int kBonusPerLevel = 7;
constexpr int kTopSkill = 10;
} // namespace

void storeShared(PreferencesStore& p, float start1Health, int damage) {
    p.setFloat("start1Health", start1Health);
    p.setInt("damage", damage);
}

int meleeBonus(PreferencesStore& p, Amplification* upgrades) {
    if (!upgrades) return 0;
    // The holder is updated as a side effect and keeps the stored level afterwards.
    upgrades->SkillAttack = p.getInt("SkillAttack", upgrades->SkillAttack);
    int k = upgrades->SkillAttack;
    // Level 3 gives 21 and level 10 gives 70, while 0 or 11 gives 0.
    return (k >= 1 && k <= kTopSkill) ? kBonusPerLevel * k : 0;
}

} // namespace triada::enemy_keys
