#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "story_ui/ArenaHeroChoice.h"

namespace triada {

// Shows the HUD of the hero chosen for the arena and hides the other one.
// (The engine's UI root is UiCanvas; this is the game's own behaviour.)
class ArenaHudChooser : public Behaviour {
public:
    Ref<triada::ArenaHeroChoice> OR;
    Ref<GameObject> ArtCanvas;
    Ref<GameObject> KiraCanvas;

    void start() override;

    static void describe(TypeRegistry& r);
};

} // namespace triada
