#include "enemies/common/ChapterRow.h"

#include "heroes/experience/ExperienceTable.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferencesStore.h"

#include <span>

namespace triada {

namespace {

// `counters` must hold at least persistedCounters() entries. The current value is the default, so
// a key not yet stored leaves its counter alone.
void load(PreferencesStore& p, const ExperienceTable& t, std::span<int> counters) {
    for (size_t i = 0; i < t.persistedCounters(); ++i)
        counters[i] = p.getInt(t.counterKey(i), counters[i]);
}

// Uses the same index-to-key mapping as load, so what slot 2 writes is read back into slot 2.
void store(PreferencesStore& p, const ExperienceTable& t, std::span<const int> counters) {
    for (size_t i = 0; i < t.persistedCounters(); ++i)
        p.setInt(t.counterKey(i), counters[i]);
}

} // namespace

// The hero reloads its counters from the store at the top of its frame, so a credit made in
// memory alone (during the physics step, or by an enemy whose frame comes before the hero's)
// would be read over. Every credit is therefore stored at once: whatever order the hero, its
// foes and the physics step run in, the store and the hero agree.
void KiraChapter::creditHit(Engine& e, Hero& h, int upTo) {
    ExperienceTable::kira().chain().creditAndShow(e, {h.Lev, h.newlevel, h.counters}, kHitGain, upTo);
    storeCounters(e.prefs(), h);
}

void KiraChapter::loadCounters(PreferencesStore& p, Hero& h) {
    load(p, ExperienceTable::kira(), h.counters);
}

void KiraChapter::storeCounters(PreferencesStore& p, const Hero& h) {
    store(p, ExperienceTable::kira(), h.counters);
}

void FillChapter::creditHit(Engine& e, Hero& h) {
    ExperienceTable::fill().chain().creditAndShow(e, {h.Levelf, h.newlevel, h.counters}, kHitGain,
                                                  ExperienceTable::kFillLastLevel);
    storeCounters(e.prefs(), h);
}

void FillChapter::loadCounters(PreferencesStore& p, Hero& h) {
    load(p, ExperienceTable::fill(), h.counters);
}

void FillChapter::storeCounters(PreferencesStore& p, const Hero& h) {
    store(p, ExperienceTable::fill(), h.counters);
}

} // namespace triada
