/*
 * Walks a hero's counters and the table's rungs side by side, adds the gain where counter or level
 * lets it in, and hands the last fill computed to the level bar. Level, flag and counters refer to
 * the hero's own fields, so the changes land there directly.
 */
#include "heroes/experience/ExperienceChain.h"

#include "heroes/experience/LevelBar.h"

#include <stdexcept>
#include <string>

namespace triada {

std::optional<float> ExperienceChain::credit(HeroExperience hero, int gain, int upTo) const {
    if (hero.counters.size() != steps_.size())
        throw std::invalid_argument("ExperienceChain::credit: the hero offers " +
                                    std::to_string(hero.counters.size()) + " counters, its table has " +
                                    std::to_string(steps_.size()) + " rungs");
    std::optional<float> bar;
    for (size_t i = 0; i < steps_.size(); ++i) {
        const ExperienceStep& step = steps_[i];
        if (step.level > upTo) break;
        int& counter = hero.counters[i];
        if (i == 0) {
            if (counter >= step.threshold) continue;
            hero.level = step.level;
        } else if (hero.level != step.level) {
            continue;
        }
        // With gain 5 at level 1, a counter of 18 becomes 23, passes 20 and sets level 2; the next
        // rung then takes 5 as well.
        counter += gain;
        bar = static_cast<float>(counter) / step.divisor;
        if (counter >= step.threshold) {
            hero.level = step.level + 1;
            hero.newlevel = true;
        }
    }
    return bar;
}

void ExperienceChain::creditAndShow(Engine& engine, HeroExperience hero, int gain, int upTo) const {
    if (std::optional<float> fill = credit(hero, gain, upTo)) LevelBar::show(engine, *fill);
}

} // namespace triada
