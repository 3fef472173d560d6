#include "enemies/Krip.h"

#include "heroes/art/ArtScript.h"
#include "heroes/experience/ExperienceTable.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada {

namespace {
constexpr int kDoubleFrom = 15;
constexpr int kDoubleAgainFrom = 20;
} // namespace

void Krip::start() {
    GameObject* point = engine().world().findIncludingInactive("KripPoint");
    if (point)
        KripPoint = &point->transform();
    else
        Log::warning("Krip on '" + gameObject().name() + "' start: no scene object 'KripPoint' to wait at");

    findChapter();
    if (Art || Kira || Fill) {
        int level = heroLevel();
        if (level >= kDoubleFrom) damage *= 2;
        if (level >= kDoubleAgainFrom) damage *= 2;
    }

    if (Player == kArt && Art) {
        const ExperienceTable& t = ExperienceTable::art();
        for (size_t i = 0; i < t.persistedCounters(); ++i)
            Art->counters[i] = prefs().getInt(t.counterKey(i), Art->counters[i]);
    }
}

void Krip::findChapter() {
    GameObject* hero = findWithTag("Player");
    if (!hero) return;
    if (auto* art = hero->getComponent<ArtScript>()) {
        Player = kArt;
        Art = art;
    } else if (auto* kira = hero->getComponent<KiraScript>()) {
        Player = kKira;
        Kira = kira;
    } else if (auto* fill = hero->getComponent<FillScript>()) {
        Player = kFill;
        Fill = fill;
    }
}

int Krip::heroLevel() const {
    switch (Player) {
    case kArt:
        return Art->Level;
    case kKira:
        return Kira->Lev;
    case kFill:
        return Fill->Levelf;
    default:
        return 0;
    }
}

void Krip::update() {
    if (Player != kArt || !Art) return;
    const ExperienceTable& t = ExperienceTable::art();
    for (size_t i = 0; i < t.persistedCounters(); ++i)
        prefs().setInt(t.counterKey(i), Art->counters[i]);
}

void Krip::describe(TypeRegistry& r) {
    r.add<Krip>("Krip", [](TypeRegistry::Builder<Krip>& b) {
        b.field("attackPos", &Krip::attackPos)
            .field("attackRange", &Krip::attackRange)
            .field("isEnemy", &Krip::isEnemy)
            .field("damage", &Krip::damage)
            .field("Attak1", &Krip::Attak1)
            .field("Player", &Krip::Player);
    });
}

} // namespace triada
