#pragma once

#include "heroes/fill/FillScript.h"
#include "story_ui/info/InfoScreen.h"

namespace triada {

// Fill's information page; no entry is shown before hero level 3.
class InfFill3 : public InfoScreen<FillScript> {
public:
    static const Layout kLayout;

    InfFill3() : InfoScreen(kLayout) {}

    static void describe(TypeRegistry& r) { describeScreen<InfFill3>(r, kLayout); }
};

} // namespace triada
