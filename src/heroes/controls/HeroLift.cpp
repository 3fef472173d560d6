/*
 * Raises the hero chosen by who whenever the trigger rests on ground. One table ties who to a
 * chapter and a label, start binds the matching hero through it, and the trigger callback then
 * drives that hero through LevelHero.
 */
#include "heroes/controls/HeroLift.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "shared/LevelHero.h"

namespace triada {

namespace {
// The heroes `who` picks, with the name a missing one is reported by.
struct Pick {
    int who;
    Chapter chapter;
    const char* label;
};
constexpr Pick kPicks[] = {
    {0, Chapter::Art, "Art (the ArtScript of the object tagged Player)"},
    {2, Chapter::Kira, "Kira (the KiraScript of the object tagged Player)"},
    {3, Chapter::Fill, "Fill (the FillScript of the object tagged Player)"},
};

// Returns null for a who outside the table, such as 1; the trigger then still moves into place but
// lifts nobody.
const Pick* pickOf(int who) {
    for (const Pick& p : kPicks)
        if (p.who == who) return &p;
    return nullptr;
}
} // namespace

void HeroLift::start() {
    if (const Pick* pick = pickOf(who)) {
        hero_ = LevelHero::on(findWithTag("Player"), pick->chapter);
        hero_.setLabel(pick->label);
    }
    transform().translate(Vec3(0.83f, -0.03f, 2.33f));
}

void HeroLift::onTriggerStay(Collider2D& other) {
    if (!other.gameObject().compareTag("Ground")) return;
    // Tests the table, not hero_, so a listed who needs its hero bound by start.
    if (pickOf(who)) hero_->rise(kLift);
}

void HeroLift::describe(TypeRegistry& r) {
    r.add<HeroLift>("DopJump", [](TypeRegistry::Builder<HeroLift>& b) { b.field("who", &HeroLift::who); });
}

} // namespace triada
