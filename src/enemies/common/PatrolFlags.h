#pragma once

namespace triada {

// The three stored flags of a patrolling enemy: idle (`chill`), chase (`angry`) and return
// (`goBack`). At first none is set and the enemy stands inert. The movement of a frame obeys the
// first one set in that order; `goBack` stays set while idle and matters again once `chill` clears.
struct PatrolFlags {
    bool chill = false;
    bool angry = false;
    bool goBack = false;

    // One frame's tests, in order: settle near the patrol point unless chasing; chase a hero
    // nearer than the aggro radius when `mayChase`; give up on a hero farther than it when
    // `givesUp`. A hero exactly at the radius changes nothing.
    void test(float toPoint, float patrolRadius, float toHero, float aggroRadius, bool mayChase,
              bool givesUp) {
        if (toPoint < patrolRadius && !angry) chill = true;
        if (toHero < aggroRadius && mayChase) {
            chill = false;
            angry = true;
            goBack = false;
        }
        if (toHero > aggroRadius && givesUp) {
            angry = false;
            goBack = true;
        }
    }
};

} // namespace triada
