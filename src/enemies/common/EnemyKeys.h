#pragma once

namespace triada {

class ArtUpgrades;
class PreferencesStore;

// Store keys every enemy touches.
namespace enemy_keys {

// Every enemy writes "start1Health" (float) and "damage" (int) on every frame; the last writer of
// a frame wins, and the Art hero reads "damage" on its start.
void storeShared(PreferencesStore& p, float start1Health, int damage);

// The Art chapter's melee bonus: "SkillAttack" is read into the upgrade holder (its value the
// default) and levels 1-10 add 7 per level to a melee hit; other values add nothing. A missing
// holder adds nothing.
int meleeBonus(PreferencesStore& p, ArtUpgrades* upgrades);

} // namespace enemy_keys

} // namespace triada
