#pragma once

#include "savedata/SaveKeySeries.h"

#include <string>

namespace triada {

// A key of the save store with the type its value is kept as: a key read with another type
// reads as missing, so the type travels with the name.
template <class T> struct SaveKey { const char* name; };

// Every key the game reads or writes, single or in a series. The names are the saved stores'
// own and never change: a player's store from an earlier release must load.
namespace save_keys {

// Wallets.
inline constexpr SaveKey<int> kCoins{"Money"};
inline constexpr SaveKey<int> kDiamonds{"diam"};
inline constexpr SaveKey<int> kTickets{"Tike"};

// The maps' energy: units left, and the countdown to the next unit while one is missing.
inline constexpr SaveKey<int> kEnergy{"Ener"};
inline constexpr SaveKey<float> kEnergyCountdown{"timeSt"};
inline constexpr SaveKey<int> kEnergyCountdownRunning{"timerRu"};

// The heroes' experience levels and the score the missions count.
inline constexpr SaveKey<int> kArtLevel{"Level"};
inline constexpr SaveKey<int> kKiraLevel{"Lev"};
inline constexpr SaveKey<int> kFillLevel{"Levelf"};
inline constexpr SaveKey<int> kScore{"ScorE"};
inline constexpr SaveKey<int> kGuardianScore{"ScorEGuardian"};
inline constexpr SaveKey<int> kMissionsBadge{"ImgMis"};

// Each hero's experience counters, one per rung of its ladder, which the enemies and the Krip
// ally add to: "score", "StartScore", "StartScore1" ... for Art, which stores 25 of its 31;
// "sc", "StSc" ... for Kira; "scf", "StScf", "StSc1f" ... for Fill.
inline constexpr SaveKeySeries<int> kArtCounters{"score", "StartScore", "", 25};
inline constexpr SaveKeySeries<int> kKiraCounters{"sc", "StSc", "", 21};
inline constexpr SaveKeySeries<int> kFillCounters{"scf", "StSc", "f", 30};

// Each chapter's record: the highest build index of a level finished.
inline constexpr SaveKey<int> kArtChapterRecord{"LevelComplete"};
inline constexpr SaveKey<int> kKiraChapterRecord{"LevelComplete1"};
inline constexpr SaveKey<int> kFillChapterRecord{"LevelComplete3"};

// The missions' rewards, 1 once claimed.
inline constexpr SaveKey<int> kMission1Claimed{"Rew1"};
inline constexpr SaveKey<int> kMission2Claimed{"Rew2"};
inline constexpr SaveKey<int> kMission3Claimed{"Rew33"};
inline constexpr SaveKey<int> kMission4Claimed{"Rew4"};
inline constexpr SaveKey<int> kMission5Claimed{"Rew5"};
inline constexpr SaveKey<int> kMission6Claimed{"Rew66"};
inline constexpr SaveKey<int> kMission7Claimed{"Rew7"};
inline constexpr SaveKey<int> kMission8Claimed{"Rew88"};
inline constexpr SaveKey<int> kMission9Claimed{"Rew9"};
inline constexpr SaveKey<int> kMission10Claimed{"Rew10"};
inline constexpr SaveKey<int> kMission11Claimed{"Rew111"};

// The levels' generators, 1 once charged for good: `Generator`, `Generator2`, `Generator3`,
// `GeneratorA`, `GeneraotrB` and `GeneratorC`.
inline constexpr SaveKey<int> kGenerator1Charged{"AddEnergy1"};
inline constexpr SaveKey<int> kGenerator2Charged{"AddEnergy2"};
inline constexpr SaveKey<int> kGenerator3Charged{"AddEnergy3"};
inline constexpr SaveKey<int> kGeneratorACharged{"AddEnergy11"};
inline constexpr SaveKey<int> kGeneratorBCharged{"AddEnergy22"};
inline constexpr SaveKey<int> kGeneratorCCharged{"AddEnergyC"};

// Health and energy a hero starts a level with, and its potions.
inline constexpr SaveKey<float> kArtStartHealth{"startHealth"};
inline constexpr SaveKey<float> kArtStartShield{"startShield"};
inline constexpr SaveKey<float> kKiraStartHealth{"startHealthk"};
inline constexpr SaveKey<float> kKiraStartEnergy{"startEnergy"};
inline constexpr SaveKey<float> kFillStartHealth{"startHealthf"};
inline constexpr SaveKey<float> kFillStartEnergy{"startEnergyf"};
inline constexpr SaveKey<int> kArtPotions{"countHealth"};
inline constexpr SaveKey<int> kKiraPotions{"countKHealth"};
inline constexpr SaveKey<int> kFillPotions{"countHealthf"};

// Damage: Art's melee blow, the last enemy's blow and health (written by every enemy each
// frame, read by Art on its start and by the chests), Art's bullet.
inline constexpr SaveKey<int> kArtMeleeDamage{"da1mage"};
inline constexpr SaveKey<int> kEnemyDamage{"damage"};
inline constexpr SaveKey<float> kEnemyStartHealth{"start1Health"};
inline constexpr SaveKey<int> kArtBulletDamage{"damage1"};

// The enemies' own: a flyer's flight (1 cruising at its height, 0 while it drops), stored by every flyer each
// frame; the Morgart encounter's puppet flag and count of released puppets killed, shared by
// its figures.
inline constexpr SaveKey<int> kFlyerGoUp{"GoUp"};
inline constexpr SaveKey<int> kMorgartPuppetsHeld{"PuppetMorgarts"};
inline constexpr SaveKey<int> kMorgartPuppetsKilled{"NumberEnemy"};

// Upgrades bought in the upgrade shops: the level bought and the price of the next.
inline constexpr SaveKey<int> kArtGunSkill{"Skill"};
inline constexpr SaveKey<int> kArtGunPrice{"Mon"};
inline constexpr SaveKey<int> kArtAttackSkill{"SkillAttack"};
inline constexpr SaveKey<int> kArtAttackPrice{"Mon1"};
inline constexpr SaveKey<int> kArtBulletSkill{"SkillBullet"};
inline constexpr SaveKey<int> kArtBulletPrice{"Mon2"};
inline constexpr SaveKey<int> kKiraSkill{"KSkill"};
inline constexpr SaveKey<int> kKiraGunPrice{"KMon"};
inline constexpr SaveKey<int> kFillSkill{"FSkill"};
inline constexpr SaveKey<int> kFillGunPrice{"FMon"};
inline constexpr SaveKey<int> kFillBall1Skill{"FSkillBull1"};
inline constexpr SaveKey<int> kFillBall1Price{"FMonBull1"};
inline constexpr SaveKey<int> kFillBall2Skill{"FSkillBull2"};
inline constexpr SaveKey<int> kFillBall2Price{"FMonBull2"};
inline constexpr SaveKey<int> kFillBall3Skill{"FSkillBull3"};
inline constexpr SaveKey<int> kFillBall3Price{"FMonBull3"};
inline constexpr SaveKey<int> kFillBall4Skill{"FSkillBull4"};
inline constexpr SaveKey<int> kFillBall4Price{"FMonBull4"};
inline constexpr SaveKey<int> kFillBall5Skill{"FSkillBull5"};
inline constexpr SaveKey<int> kFillBall5Price{"FMonBull5"};
inline constexpr SaveKey<int> kFillEnergyBall{"EnergyBol"};
inline constexpr SaveKey<int> kFillFireBall{"FirBol"};
inline constexpr SaveKey<int> kFillIceBall{"IceBol"};
inline constexpr SaveKey<int> kFillPoisonBall{"YadBol"};
inline constexpr SaveKey<int> kFillResetBall{"ReZeroBol"};

// The boost shops' slots: each slot's flag (0 idle, 1 a timed boost in force, 2 owned for good)
// and, for a timed boost, the seconds it has left. Coin shops: "Shop" 1-3 and "Shop1" 1 timed,
// "Shop3" 1-3, "Shop4" 1-2 and "a" 1-2 (500 coins each) for good; diamond shops: "DiamondShop" 1-2,
// the ability shop's one and "DiamondShop1" 1-2, timed. The adverts' bullet boosts of Art and
// Kira are flags of their own.
inline constexpr SaveKey<int> kShopBoost1{"timerRunnin"};
inline constexpr SaveKey<int> kShopBoost2{"timerRunnin1"};
inline constexpr SaveKey<int> kShopBoost3{"timerRunnin2"};
inline constexpr SaveKey<float> kShopBoost1Seconds{"timeStart"};
inline constexpr SaveKey<float> kShopBoost2Seconds{"timeStart1"};
inline constexpr SaveKey<float> kShopBoost3Seconds{"timeStart2"};
inline constexpr SaveKey<int> kShop1Boost1{"timerRunnin4"};
inline constexpr SaveKey<float> kShop1Boost1Seconds{"timeStart4"};
inline constexpr SaveKey<int> kShop3Boost1{"timerRunnin6"};
inline constexpr SaveKey<int> kShop3Boost2{"timerRunnin7"};
inline constexpr SaveKey<int> kShop3Boost3{"timerRunnin8"};
inline constexpr SaveKey<int> kShop4Boost1{"timerRunnin9"};
inline constexpr SaveKey<int> kShop4Boost2{"timerRunnin10"};
inline constexpr SaveKey<int> kOwnedPurchase1{"timerRunnin77"};
inline constexpr SaveKey<int> kOwnedPurchase2{"timerRunnin88"};
inline constexpr SaveKey<int> kDiamondBoost1{"timerRunninDiamond"};
inline constexpr SaveKey<int> kDiamondBoost2{"timerRunninDiamond2"};
inline constexpr SaveKey<float> kDiamondBoost1Seconds{"timeStartDiamond"};
inline constexpr SaveKey<float> kDiamondBoost2Seconds{"timeStartDiamond2"};
inline constexpr SaveKey<int> kAbilityBoost{"timerRunninDiamond3"};
inline constexpr SaveKey<float> kAbilityBoostSeconds{"timeStartDiamond3"};
inline constexpr SaveKey<int> kKiraDiamondBoost1{"timerRunninDiamondk"};
inline constexpr SaveKey<int> kKiraDiamondBoost2{"timerRunninDiamond2k"};
inline constexpr SaveKey<float> kKiraDiamondBoost1Seconds{"timeStartDiamondk"};
inline constexpr SaveKey<float> kKiraDiamondBoost2Seconds{"timeStartDiamond2k"};
inline constexpr SaveKey<int> kArtAdvertBoost{"timer1Bullet"};
inline constexpr SaveKey<int> kKiraAdvertBoost{"timer1Bullet1"};

// The two values of the camera's Flip, stored by it every frame.
inline constexpr SaveKey<float> kCameraFlip1{"Flipp1"};
inline constexpr SaveKey<float> kCameraFlip2{"Flipp2"};

// The arena: the hero chosen (0 Art, 1 Kira), the player's name, the local hero's deaths.
inline constexpr SaveKey<int> kArenaHero{"Or"};
inline constexpr SaveKey<std::string> kNickname{"Nickname"};
inline constexpr SaveKey<int> kArenaDeaths{"DeathCount"};

} // namespace save_keys
} // namespace triada
