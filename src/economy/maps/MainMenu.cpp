#include "economy/maps/MainMenu.h"

namespace triada {

// Art levels 1-10 sit at build indices 1-10, levels 11-15 at 21-25.
const ChapterMapKind MainMenu::kKind{
    "MainMenu",
    "LevelComplete",
    "levelComplete",
    {"level2Btn", "level3Btn", "level4Btn", "level5Btn", "level6Btn", "level7Btn", "level8Btn", "level9Btn",
     "level10Btn", "level11Btn", "level12Btn", "level13Btn", "level14Btn", "level15Btn"},
    ChapterLevels{{1, 10}, {21, 25}},
    false,
};

} // namespace triada
