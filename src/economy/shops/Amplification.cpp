/*
 * Copies upgrade levels and prices between preferences and this object's fields. Two tables pair
 * each preference key with a member, so start and update are plain loops over them. start has to
 * run before update, because update writes the fields back every frame and would replace stored
 * levels with the initial ones.
 */
#include "economy/shops/Amplification.h"

#include "economy/wallets/Money.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"

#include <array>

namespace triada {

namespace {
// Pairs a key with a pointer to member, which is applied to the current object through this->*.
struct StoredInt {
    const char* key;
    int Amplification::*field;
};
constexpr std::array<StoredInt, 3> kLevels = {{
    {"Skill", &Amplification::Skill},
    {"SkillAttack", &Amplification::SkillAttack},
    {"SkillBullet", &Amplification::SkillBullet},
}};
constexpr std::array<StoredInt, 3> kPrices = {{
    {"Mon", &Amplification::Mon},
    {"Mon1", &Amplification::Mon1},
    {"Mon2", &Amplification::Mon2},
}};
} // namespace

void Amplification::start() {
    // The field's present value is the fallback: a stored "Skill" of 3 gives 3, and with no such
    // key Skill keeps what it had.
    for (const auto& s : kLevels)
        this->*s.field = prefs().getInt(s.key, this->*s.field);
    for (const auto& s : kPrices)
        this->*s.field = prefs().getInt(s.key, this->*s.field);
    FinishSkill = kGunMax;
    FinishSkill2 = kAttackMax;
    FinishSkill3 = kBulletMax;
}

void Amplification::update() {
    // Only the levels go back; a price changed in its field is not stored here.
    for (const auto& s : kLevels)
        prefs().setInt(s.key, this->*s.field);
}

void Amplification::describe(TypeRegistry& r) {
    r.add<Amplification>("Amplification", [](TypeRegistry::Builder<Amplification>& b) {
        // The three FinishSkill fields are not registered, since start derives them from the
        // constants.
        b.field("Damage1", &Amplification::Damage1)
            .field("Skill", &Amplification::Skill)
            .field("GunText", &Amplification::GunText)
            .field("Mon", &Amplification::Mon)
            .field("GunText1", &Amplification::GunText1)
            .field("GunButton", &Amplification::GunButton)
            .field("Dam", &Amplification::Dam)
            .field("SkillAttack", &Amplification::SkillAttack)
            .field("AttackText", &Amplification::AttackText)
            .field("Mon1", &Amplification::Mon1)
            .field("AttackText1", &Amplification::AttackText1)
            .field("AttackButton", &Amplification::AttackButton)
            .field("SkillBullet", &Amplification::SkillBullet)
            .field("BulletText", &Amplification::BulletText)
            .field("Mon2", &Amplification::Mon2)
            .field("BulletText1", &Amplification::BulletText1)
            .field("BulletButton", &Amplification::BulletButton)
            .field("Money", &Amplification::Money);
    });
}

} // namespace triada
