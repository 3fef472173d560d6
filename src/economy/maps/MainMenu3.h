#pragma once

#include "economy/maps/ChapterMap.h"

namespace triada {

// The Fill chapter's map.
class MainMenu3 : public ChapterMap {
public:
    static const ChapterMapKind kKind;

    MainMenu3() : ChapterMap(kKind) {}

    static void describe(TypeRegistry& r) { describeMap<MainMenu3>(r); }
};

} // namespace triada
