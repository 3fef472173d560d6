#pragma once

#include <array>
#include <climits>
#include <span>

namespace triada {

// Enemies grow tougher with their hero's level, a little on every frame, in bands of hero
// levels written as table data. A band applies when the level is in [fromLevel, toLevel] and
// either of its clauses holds: health and full health below the clause's health bound and damage
// below its damage bound. It then adds its increments at once; later bands of the same frame test
// the raised values. Run it every frame: an enemy climbs step by step until no clause holds.
//
//   scaleByLevel(kGroundBands, hero.Level, health, start1Health, damage);
//
// A band with one clause lists kNoClause second; a kind whose scaling ignores damage uses
// kAnyDamage as its damage bounds and adds 0 damage.
struct ScalingClause {
    int healthBound;
    int damageBound;
};

struct ScalingBand {
    int fromLevel;
    int toLevel;
    std::array<ScalingClause, 2> clauses;
    int addHealth;
    int addFull;
    int addDamage;
};

inline constexpr int kTopLevel = INT_MAX;
inline constexpr int kAnyDamage = INT_MAX;
inline constexpr ScalingClause kNoClause{INT_MIN, INT_MIN};

// Health is compared as its own type (int, or float in the Fill chapter); full health as a float.
template <class Health>
void scaleByLevel(std::span<const ScalingBand> bands, int level, Health& health, float& full, int& damage) {
    for (const ScalingBand& b : bands) {
        if (level < b.fromLevel || level > b.toLevel) continue;
        bool holds = false;
        for (const ScalingClause& c : b.clauses)
            holds = holds || (health < c.healthBound && full < static_cast<float>(c.healthBound) &&
                              damage < c.damageBound);
        if (!holds) continue;
        health += b.addHealth;
        full += static_cast<float>(b.addFull);
        damage += b.addDamage;
    }
}

// The ground fighters of the three chapters.
inline constexpr ScalingBand kGroundBands[] = {
    {7, 9, {{{155, 30}, {240, 15}}}, 35, 35, 10},
    {10, kTopLevel, {{{185, 35}, {275, 31}}}, 55, 55, 35},
    {15, kTopLevel, {{{235, 55}, {340, 66}}}, 65, 65, 40},
    {18, kTopLevel, {{{300, 95}, {405, 106}}}, 75, 75, 50},
    {22, kTopLevel, {{{365, 140}, {470, 151}}}, 75, 75, 55},
};

// Ground fighters marked `Other` (and Kira's clones): the weaker table.
inline constexpr ScalingBand kGroundWeakerBands[] = {
    {7, 9, {{{77, 15}, {120, 7}}}, 17, 17, 5},
    {10, kTopLevel, {{{92, 17}, {137, 15}}}, 27, 27, 17},
    {15, kTopLevel, {{{117, 27}, {170, 33}}}, 32, 32, 20},
    {18, kTopLevel, {{{150, 47}, {202, 53}}}, 37, 37, 25},
    {22, kTopLevel, {{{182, 70}, {235, 75}}}, 37, 37, 27},
};

// The plain melee enemy of the Art chapter (Enemyy).
inline constexpr ScalingBand kEnemyyBands[] = {
    {7, 9, {{{335, 55}, kNoClause}}, 35, 35, 10},
    {10, kTopLevel, {{{380, 70}, kNoClause}}, 75, 75, 25},
};

} // namespace triada
