/*
 * Supplies the keys, scene name and static slot behind the Map1 levels.
 */
#include "economy/levels/LC1.h"

namespace triada {

const ChapterLevel LC1::kChapter{"LC1", "LevelComplete1", "Map1", "isEndGamee", "LoadMainMap1"};
Ref<LC1> LC1::instance1;

void LC1::claimInstance() {
    if (!instance1) instance1 = this;
}

} // namespace triada
