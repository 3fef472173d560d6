#include "economy/maps/MainMenu3.h"

namespace triada {

// Fill levels 1-15 sit at build indices 41-55.
const ChapterMapKind MainMenu3::kKind{
    "MainMenu3",
    "LevelComplete3",
    nullptr, // the Fill map keeps its record to itself
    {"level32Btn", "level33Btn", "level34Btn", "level35Btn", "level36Btn", "level37Btn", "level38Btn",
     "level39Btn", "level40Btn", "level41Btn", "level42Btn", "level43Btn", "level44Btn", "level45Btn"},
    ChapterLevels{{41, 55}},
    true,
};

} // namespace triada
