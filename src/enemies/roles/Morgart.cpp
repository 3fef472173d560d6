/*
 * Keeps a figure's copy of two stored numbers, the puppet flag and the kill count, in step with
 * the preferences store. The setters change field and store together, and update() reads both
 * back, so a change made through one figure reaches the others at their next update. holding()
 * then answers from the fields alone.
 */
#include "enemies/roles/Morgart.h"

#include "platform/core/TypeBuilder.h"
#include "savedata/SavedProgress.h"

namespace triada {

namespace {
constexpr int kArtHoldCount = 3;
}

// Each run of a level with the encounter holds the puppets again and counts from 0.
void Morgart::start() {
    PuppetMorgarts = SavedProgress(prefs()).get(save_keys::kMorgartPuppetsHeld, PuppetMorgarts);
    // A flag that is already nonzero leaves the stored count as it is; only a zero flag starts a
    // new hold.
    if (PuppetMorgarts != 0) return;
    setPuppets(1);
    NumberEnemy = 0;
    SavedProgress(prefs()).set(save_keys::kMorgartPuppetsKilled, 0);
}

void Morgart::update() {
    PuppetMorgarts = SavedProgress(prefs()).get(save_keys::kMorgartPuppetsHeld, PuppetMorgarts);
    NumberEnemy = SavedProgress(prefs()).get(save_keys::kMorgartPuppetsKilled, NumberEnemy);
}

void Morgart::setPuppets(int v) {
    PuppetMorgarts = v;
    SavedProgress(prefs()).set(save_keys::kMorgartPuppetsHeld, v);
}

void Morgart::addKill() {
    NumberEnemy += 1;
    SavedProgress(prefs()).set(save_keys::kMorgartPuppetsKilled, NumberEnemy);
}

bool Morgart::holding(bool artChapter) const {
    // The count is tested for equality: with all three flags at 0, an Art figure holds at 3 kills
    // but not at 2 or 4.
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
