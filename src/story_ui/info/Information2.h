#pragma once

#include "heroes/art/ArtScript.h"
#include "story_ui/info/InfoScreen.h"

namespace triada {

// Art's second information page, with a link back to the first.
class Information2 : public InfoScreen<ArtScript> {
public:
    static const Layout kLayout;

    Information2() : InfoScreen(kLayout) {}

    static void describe(TypeRegistry& r) { describeScreen<Information2>(r, kLayout); }
};

} // namespace triada
