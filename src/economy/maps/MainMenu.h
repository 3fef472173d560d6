#pragma once

#include "economy/maps/ChapterMap.h"

namespace triada {

// The Art chapter's map.
class MainMenu : public ChapterMap {
public:
    static const ChapterMapKind kKind;

    MainMenu() : ChapterMap(kKind) {}

    static void describe(TypeRegistry& r) { describeMap<MainMenu>(r); }
};

} // namespace triada
