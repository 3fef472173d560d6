/*
 * Routes each question about the hero to the chapter it belongs to. on() fills at most one of the
 * three pointers, and the other methods test them in turn and forward the call to that chapter's
 * row or, for damage, to the hero itself. With no pointer set, the queries answer 0 or false and
 * the commands do nothing, except pay(), which still goes to the Art payout.
 */
#include "enemies/slugs/ChapterHero.h"

#include "enemies/common/ChapterRow.h"
#include "enemies/common/KillPayout.h"
#include "heroes/experience/ExperienceTable.h"
#include "platform/core/GameObject.h"

namespace triada {

ChapterHero ChapterHero::on(Chapter chapter, const GameObject* player) {
    ChapterHero h;
    // A null player gives an unbound hero, which the other methods accept.
    if (!player) return h;
    switch (chapter) {
    case Chapter::Art:
        h.art = player->getComponent<ArtScript>();
        break;
    case Chapter::Kira:
        h.Kira = player->getComponent<KiraScript>();
        break;
    case Chapter::Fill:
        h.Fill = player->getComponent<FillScript>();
        break;
    }
    return h;
}

int ChapterHero::level() const {
    if (art) return ArtChapter::level(*art);
    if (Kira) return KiraChapter::level(*Kira);
    if (Fill) return FillChapter::level(*Fill);
    return 0;
}

bool ChapterHero::celebrating() const {
    if (art) return ArtChapter::celebrating(*art);
    if (Kira) return KiraChapter::celebrating(*Kira);
    if (Fill) return FillChapter::celebrating(*Fill);
    return false;
}

bool ChapterHero::dead() const {
    if (art) return ArtChapter::dead(*art);
    if (Kira) return KiraChapter::dead(*Kira);
    if (Fill) return FillChapter::dead(*Fill);
    return false;
}

void ChapterHero::TakeDamage(int damage) const {
    if (art) art->TakeDamage(damage);
    if (Kira) Kira->TakeDamage(damage);
    if (Fill) Fill->TakeDamage(damage);
}

void ChapterHero::creditHit(Engine& engine, std::optional<int> upTo) const {
    // Without `upTo`, Kira's credit may run to the last level of the table; the Fill call takes no
    // limit, so `upTo` has no effect there.
    if (Kira) KiraChapter::creditHit(engine, *Kira, upTo.value_or(ExperienceTable::kKiraLastLevel));
    if (Fill) FillChapter::creditHit(engine, *Fill);
}

void ChapterHero::loadCounters(PreferencesStore& prefs) const {
    if (Kira) KiraChapter::loadCounters(prefs, *Kira);
    if (Fill) FillChapter::loadCounters(prefs, *Fill);
}

void ChapterHero::storeCounters(PreferencesStore& prefs) const {
    if (Kira) KiraChapter::storeCounters(prefs, *Kira);
    if (Fill) FillChapter::storeCounters(prefs, *Fill);
}

bool ChapterHero::pay(KillPayout& payout, Behaviour& self, bool countsKill) const {
    if (Kira) return payout.pay<KiraChapter>(self, Kira, countsKill, false);
    if (Fill) return payout.pay<FillChapter>(self, Fill, countsKill, false);
    // Art is the fallthrough and not a test, so a call with no hero bound also lands here, with a
    // null `art`.
    return payout.pay<ArtChapter>(self, art, countsKill, false);
}

} // namespace triada
