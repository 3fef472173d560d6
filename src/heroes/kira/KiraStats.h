#pragma once

#include "platform/core/TypeRegistry.h"
#include "shared/HeroStat.h"

namespace triada {

// Kira's energy and health, one field list for the hero of the Kira chapter and the arena's
// networked Kira, each stat a value, its capacity twice (a float that divides the bar and an int
// copy) and the amount spent.
struct KiraStats {
    int energy1 = 600;
    float startEnergy = 0;
    int startEnergy1 = 0;
    int energy2 = 0;
    int healthk = 0;
    float startHealthk = 0;
    int startHealth1k = 0;
    int health2k = 0;

    HeroStat energyOf() { return {energy1, startEnergy, startEnergy1, energy2}; }
    HeroStat healthOf() { return {healthk, startHealthk, startHealth1k, health2k}; }

    template <class Hero> static void describeEnergy(TypeRegistry::Builder<Hero>& b) {
        b.field("energy1", &KiraStats::energy1)
            .field("startEnergy", &KiraStats::startEnergy)
            .field("startEnergy1", &KiraStats::startEnergy1)
            .field("energy2", &KiraStats::energy2);
    }

    template <class Hero> static void describeHealth(TypeRegistry::Builder<Hero>& b) {
        b.field("healthk", &KiraStats::healthk)
            .field("startHealthk", &KiraStats::startHealthk)
            .field("startHealth1k", &KiraStats::startHealth1k)
            .field("health2k", &KiraStats::health2k);
    }
};

} // namespace triada
