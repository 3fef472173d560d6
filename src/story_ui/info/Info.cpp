/*
 * Defines Kira's page data: two entries shown from the start and six more opening at levels 3 to
 * 15.
 */
#include "story_ui/info/Info.h"

namespace triada {

const Info::Layout Info::kLayout{
    "Info",
    save_keys::kKiraLevel,
    &KiraScript::Lev,
    "kira",
    {{"TxTk", 0},
     {"LvL1k", 0},
     {"LvL2k", 3},
     {"LvL3k", 5},
     {"LvL5k", 8},
     {"LvL10k", 10},
     {"LvL13k", 13},
     {"LvL15k", 15}},
    {},
};

} // namespace triada
