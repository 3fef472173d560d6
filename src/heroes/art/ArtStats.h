#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Art's fighting stats, one field list for the hero of the Art chapter and the arena's networked
// Art: the melee circle, damage, health, jet fuel and shield. The two keep the shield's reserve
// in different kinds of number, as their scenes and state dumps have them: `Reserve` is float for
// the level's hero and int for the arena's (`startShield`, the bar's divisor, is a float in both).
template <class Reserve> struct ArtStats {
    Ref<Transform> attackPos;
    float attackRange = 0;
    int isEnemy = 0; // layer mask
    int da1mage = 0;
    int health = 0;
    float startHealth = 0;
    int startHealth1 = 0;
    int health2 = 0;
    int JB = 0;
    float startJB = 0;
    Reserve shield1 = 600;
    float startShield = 0;
    Reserve startShield1 = 0;
    Reserve shield2 = 0;

    template <class Hero> static void describeStats(TypeRegistry::Builder<Hero>& b) {
        b.field("attackPos", &ArtStats::attackPos)
            .field("attackRange", &ArtStats::attackRange)
            .field("isEnemy", &ArtStats::isEnemy)
            .field("da1mage", &ArtStats::da1mage)
            .field("health", &ArtStats::health)
            .field("startHealth", &ArtStats::startHealth)
            .field("startHealth1", &ArtStats::startHealth1)
            .field("health2", &ArtStats::health2)
            .field("JB", &ArtStats::JB)
            .field("startJB", &ArtStats::startJB)
            .field("shield1", &ArtStats::shield1)
            .field("startShield", &ArtStats::startShield)
            .field("startShield1", &ArtStats::startShield1)
            .field("shield2", &ArtStats::shield2);
    }
};

} // namespace triada
