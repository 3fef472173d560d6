/*
 * Defines Fill's page data: ten entries that open at hero levels 3 to 29, with no routes to other
 * scenes.
 */
#include "story_ui/info/InfFill3.h"

namespace triada {

const InfFill3::Layout InfFill3::kLayout{
    "InfFill3",
    save_keys::kFillLevel,
    &FillScript::Levelf,
    "Fill",
    {{"LvL3", 3},
     {"LvL5", 5},
     {"LvL8", 8},
     {"LvL11", 11},
     {"LvL15", 15},
     {"LvL17", 17},
     {"LvL19", 19},
     {"LvL23", 23},
     {"LvL26", 26},
     {"LvL29", 29}},
    {},
};

} // namespace triada
