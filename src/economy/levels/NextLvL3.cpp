/*
 * Connects this exit to LC3's slot, null while it is empty.
 */
#include "economy/levels/NextLvL3.h"

#include "economy/levels/LC3.h"

namespace triada {

ChapterLevelController* NextLvL3::controller() const { return LC3::instance3.tryGet(); }

} // namespace triada
