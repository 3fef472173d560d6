#pragma once

#include "heroes/art/ArtScript.h"
#include "story_ui/info/InfoScreen.h"

namespace triada {

// Art's first information page, with links to the second page and the enemy page.
class Information : public InfoScreen<ArtScript> {
public:
    static const Layout kLayout;

    Information() : InfoScreen(kLayout) {}

    static void describe(TypeRegistry& r) { describeScreen<Information>(r, kLayout); }
};

} // namespace triada
