#pragma once

#include "platform/render/art/ArtCanvas.h"

#include <functional>
#include <string>
#include <vector>

namespace triada {

// One procedural sprite: its atlas name, the pixel size it is painted at and the painter.
struct SpriteArt {
    std::string name;
    int width = 64;
    int height = 64;
    std::function<void(ArtCanvas&)> paint;
};

// The families of procedural sprites, one file each.
std::vector<SpriteArt> heroArt();
std::vector<SpriteArt> enemyArt();
std::vector<SpriteArt> slugFlyerArt();
std::vector<SpriteArt> pickupArt();
std::vector<SpriteArt> worldArt();
std::vector<SpriteArt> uiArt();
std::vector<SpriteArt> storyArt();
std::vector<SpriteArt> feedbackArt(); // damage digits, sparks, dust, the edge flash
// Frames of foes, pickups and props made by moving the poses the families above paint.
std::vector<SpriteArt> posedArt(const std::vector<SpriteArt>& painted);

// The places' skies, background layers, decorations and ground pieces, by a name that carries
// the setting (and a piece's size); false for a name that is not one of them.
bool worldSettingArt(const std::string& name, SpriteArt& out);

// Every procedural sprite by name; nullptr for a name none of the families paints.
const SpriteArt* findSpriteArt(const std::string& name);
const std::vector<SpriteArt>& allSpriteArt();

// The common dark outline of characters and pickups.
inline Color inkColor() {
    return rgb(0x1d1a2b);
}

} // namespace triada
