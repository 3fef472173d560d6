/*
 * Ties the shared screen logic to KiraScript through one static layout, which the base holds by
 * reference and never copies.
 */
#pragma once

#include "heroes/kira/KiraScript.h"
#include "story_ui/info/InfoScreen.h"

namespace triada {

// Kira's information page.
class Info : public InfoScreen<KiraScript> {
public:
    static const Layout kLayout;

    Info() : InfoScreen(kLayout) {}

    static void describe(TypeRegistry& r) { describeScreen<Info>(r, kLayout); }
};

} // namespace triada
