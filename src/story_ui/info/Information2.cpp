/*
 * Continues Art's thresholds from 11 to 21, with TxT shown at once and LoadInf1 loading
 * Information.
 */
#include "story_ui/info/Information2.h"

namespace triada {

const Information2::Layout Information2::kLayout{
    "Information2",
    save_keys::kArtLevel,
    &ArtScript::Level,
    "art",
    {{"TxT", 0}, {"LvL6", 11}, {"LvL7", 13}, {"LvL8", 15}, {"LvL9", 17}, {"LvL10", 19}, {"LvL11", 21}},
    {{"LoadInf1", "Information"}},
};

} // namespace triada
