/*
 * Passes enemy numbers into the saved progress and turns the stored melee skill into extra damage.
 */
#include "enemies/common/EnemyKeys.h"

#include "economy/shops/ArtUpgrades.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada::enemy_keys {

namespace {
constexpr int kBonusPerLevel = 7;
constexpr int kTopSkill = 10;
} // namespace

void storeShared(PreferencesStore& p, float start1Health, int damage) {
    SavedProgress(p).set(save_keys::kEnemyStartHealth, start1Health);
    SavedProgress(p).set(save_keys::kEnemyDamage, damage);
}

int meleeBonus(PreferencesStore& p, ArtUpgrades* upgrades) {
    if (!upgrades) return 0;
    // The holder's own value is the fallback, so an unstored skill leaves it unchanged.
    upgrades->SkillAttack = SavedProgress(p).get(save_keys::kArtAttackSkill, upgrades->SkillAttack);
    int k = upgrades->SkillAttack;
    // Skill 4 gives 28 and 10 gives 70, while 0 or 11 gives 0.
    return (k >= 1 && k <= kTopSkill) ? kBonusPerLevel * k : 0;
}

} // namespace triada::enemy_keys
