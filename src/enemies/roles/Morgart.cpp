#include "enemies/roles/Morgart.h"

#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada {

namespace {
constexpr int kArtHoldCount = 3;
}

// Each run of a level with the encounter holds the puppets again and counts from 0.
void Morgart::start() {
    PuppetMorgarts = prefs().getInt(kPuppetsKey, PuppetMorgarts);
    if (PuppetMorgarts != 0) return;
    setPuppets(1);
    NumberEnemy = 0;
    prefs().setInt(kCountKey, 0);
}

void Morgart::update() {
    PuppetMorgarts = prefs().getInt(kPuppetsKey, PuppetMorgarts);
    NumberEnemy = prefs().getInt(kCountKey, NumberEnemy);
}

void Morgart::setPuppets(int v) {
    PuppetMorgarts = v;
    prefs().setInt(kPuppetsKey, v);
}

void Morgart::addKill() {
    NumberEnemy += 1;
    prefs().setInt(kCountKey, NumberEnemy);
}

bool Morgart::holding(bool artChapter) const {
    return Morgartt != 0 || PuppetMorgarts != 0 || ThisMorgart != 0 || (artChapter && NumberEnemy == kArtHoldCount);
}

void Morgart::describe(TypeRegistry& r) {
    r.add<Morgart>("Morgart", [](TypeRegistry::Builder<Morgart>& b) {
        b.field("Morgartt", &Morgart::Morgartt)
            .field("PuppetMorgarts", &Morgart::PuppetMorgarts)
            .field("ThisMorgart", &Morgart::ThisMorgart)
            .field("NumberEnemy", &Morgart::NumberEnemy);
    });
}

} // namespace triada
