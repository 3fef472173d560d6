/*
 * Revives level heroes and finds them by chapter, with no networked test because every LevelHero
 * answers false.
 */
#include "shared/LevelHero.h"

#include "platform/core/GameObject.h"

namespace triada {

void LevelHero::revive() {
    deathFlag() = false;
    // HeroStat holds references, so these writes reach the hero's own fields. With health -5 and
    // spent 105, health becomes 100.
    HeroStat health = healthStat();
    health.value += health.spent;
    // Zeroed so the same loss is not given back twice.
    health.spent = 0;
}

LevelHero* LevelHero::on(const GameObject* object, Chapter chapter) {
    if (!object) return nullptr;
    for (LevelHero* h : object->getComponents<LevelHero>())
        if (h->chapter() == chapter) return h;
    return nullptr;
}

} // namespace triada
