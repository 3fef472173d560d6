#include "economy/maps/MainMenu1.h"

namespace triada {

// Kira levels 1-10 sit at build indices 11-20, levels 11-15 at 31-35.
const ChapterMapKind MainMenu1::kKind{
    "MainMenu1",
    "LevelComplete1",
    "levelComplete1",
    {"level12Btn", "level13Btn", "level14Btn", "level15Btn", "level16Btn", "level17Btn", "level18Btn",
     "level19Btn", "level20Btn", "level31Btn", "level32Btn", "level33Btn", "level34Btn", "level35Btn"},
    ChapterLevels{{11, 20}, {31, 35}},
    true,
};

} // namespace triada
