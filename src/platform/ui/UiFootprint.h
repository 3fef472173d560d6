#pragma once

#include "platform/ui/UiRect.h"

#include <vector>

namespace triada {

class World;

// Where the screen-space UI of the moment stands, in drawing pixels: what a press works on (the
// buttons and the on-screen controls, shown or hidden by the player's setting) and what is only
// drawn (plates, bars, labels and icons; backdrops of a quarter of the screen or more are left
// out). The web page reads it to keep its own button off the game's.
class UiFootprint {
public:
    std::vector<UiRect> controls;
    std::vector<UiRect> graphics;

    static UiFootprint of(const World& world, Vec2 screen);
};

} // namespace triada
