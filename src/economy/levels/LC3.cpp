#include "economy/levels/LC3.h"

namespace triada {

const ChapterLevel LC3::kChapter{"LC3", "LevelComplete3", "Map3", "isEndGamee3", "LoadMainMap3"};
Ref<LC3> LC3::instance3;

// The slot is taken just when empty, so a live controller keeps it.
void LC3::claimInstance() {
    if (!instance3) instance3 = this;
}

} // namespace triada
