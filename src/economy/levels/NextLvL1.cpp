/*
 * Reads LC1's slot at contact time, so start order doesn't matter.
 */
#include "economy/levels/NextLvL1.h"

#include "economy/levels/LC1.h"

namespace triada {

ChapterLevelController* NextLvL1::controller() const { return LC1::instance1.tryGet(); }

} // namespace triada
