/*
 * Defines Art's first page: thresholds from 0 to 8, and two operations that load Information2 and
 * InfEnemy.
 */
#include "story_ui/info/Information.h"

namespace triada {

const Information::Layout Information::kLayout{
    "Information",
    save_keys::kArtLevel,
    &ArtScript::Level,
    "art",
    {{"TxT", 0}, {"LvL1", 0}, {"LvL2", 3}, {"LvL3", 5}, {"LvL4", 7}, {"LvL5", 8}},
    {{"LoadInf2", "Information2"}, {"InfEnemy", "InfEnemy"}},
};

} // namespace triada
