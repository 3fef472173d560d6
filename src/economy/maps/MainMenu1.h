#pragma once

#include "economy/maps/ChapterMap.h"

namespace triada {

// The Kira chapter's map.
class MainMenu1 : public ChapterMap {
public:
    static const ChapterMapKind kKind;

    MainMenu1() : ChapterMap(kKind) {}

    static void describe(TypeRegistry& r) { describeMap<MainMenu1>(r); }
};

} // namespace triada
