#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace triada {

class Engine;

// One rung of a hero's experience ladder. The rungs of a table are listed in the order the
// chain walks them, and rung i fills the hero's counter i (counter 0 is the level-1 counter).
struct ExperienceStep {
    int level;     // hero level at which the rung takes the gain
    int threshold; // counter value that completes the level (the hero moves to level + 1)
    float divisor; // the level bar shows counter / divisor; may differ from the threshold
};

// What the chain needs of a hero: its level field, its celebration flag and its counters in
// the order of the table's rungs (the hero keeps them as one array, registered as the named
// fields "score", "StartScore" ... by ExperienceTable::counterName).
struct HeroExperience {
    int& level;
    bool& newlevel;
    std::span<int> counters;
};

// The experience chain every hero uses and every enemy that credits a hero runs on the hero's
// fields. Crediting g experience:
//
//  1. The first rung is gated by its counter, not by the level: while counter 0 is below the
//     rung's threshold the hero is put back to the rung's level (level 1, whatever level was
//     stored), the counter takes g, and reaching the threshold moves the hero up and starts the
//     celebration (`newlevel`).
//  2. Every later rung, in order, takes g when the hero's level equals the rung's level at that
//     moment; reaching its threshold moves the hero up and starts the celebration.
//
// Because each rung tests the level the previous one left, the gain that completes a level is
// credited again to the next level's counter in the same call; the surplus is not carried. A
// level may have two rungs (Art's and Fill's level 19): both are tried, the second only if the
// first did not complete the level. `upTo` cuts the walk after the rungs of that level (Art's
// AddScore stops at 24, the shot at 30; some enemies stop Kira's chain at 9); a hero above the
// last rung walked gains nothing. The level bar takes the fill of the last rung that ran.
//
//     const ExperienceTable& t = ExperienceTable::kira();
//     t.chain().creditAndShow(engine, {kira.Lev, kira.newlevel, kira.counters}, 1,
//                             ExperienceTable::kTruncatedLastLevel);
class ExperienceChain {
public:
    constexpr explicit ExperienceChain(std::span<const ExperienceStep> steps) : steps_(steps) {}

    std::span<const ExperienceStep> steps() const { return steps_; }
    size_t counterCount() const { return steps_.size(); }
    // The level of the last rung (the hero reaches last + 1 at most).
    int lastLevel() const { return steps_.empty() ? 0 : steps_.back().level; }

    // Credits `gain` through the rungs up to hero level `upTo`. Returns the level bar's new fill,
    // or nothing when no rung took the gain. `hero.counters` must hold counterCount() counters.
    std::optional<float> credit(HeroExperience hero, int gain, int upTo) const;
    // The same, then shows the fill on the scene's "LevelBar" image (see LevelBar).
    void creditAndShow(Engine& engine, HeroExperience hero, int gain, int upTo) const;

private:
    std::span<const ExperienceStep> steps_;
};

} // namespace triada
