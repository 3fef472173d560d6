#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace triada {

// What stands on a background layer's horizon.
enum class Skyline { Mountains, Hills, Pines, RoundTrees, Ruins, Columns, Cranes, Warehouses, Chimneys, Towers,
                     Crystals, Stalactites, Peaks };
enum class SkyDetail { Clouds, Stars, Smog, CaveGlow };
enum class Deco { Tuft, Flower, Rock, Mushroom, Lamp, Crate, Pipe, Antenna, Crystal, Snowdrift, Garland, Sign };

// One place of a chapter: its palette, its sky and what its three background layers and its
// decorations show. Its sprites are named "<name>/Sky", "<name>/Far", "<name>/Mid",
// "<name>/Near", "<name>/Deco/<k>" and the sized ground pieces (see worldPieceName).
struct WorldSetting {
    std::string name;
    Color skyTop, skyBottom, far, mid, near, groundTop, groundBody, accent;
    SkyDetail sky;
    Skyline farLine, midLine, nearLine;
    std::vector<Deco> decorations;
    bool snow = false;    // snow caps on the far layers and the ground
    bool windows = false; // lit windows in buildings
    std::string music;    // the setting's loop in the sound bank
};

const std::vector<WorldSetting>& worldSettings();
const WorldSetting* findWorldSetting(const std::string& name);

// Ground pieces are painted at the size they are drawn, so that edges stay sharp and a long run
// never repeats: "<setting>/<kind>/<w>x<h>/<seed>/<edges>", kind "Top", "Body" or "Platform",
// w x h in pixels, edges "" or any of "L" and "R" (the run ends there: an outer corner).
std::string worldPieceName(const std::string& setting, const std::string& kind, int w, int h, int seed,
                           bool leftEnd, bool rightEnd);

} // namespace triada
