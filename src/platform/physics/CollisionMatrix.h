#pragma once

#include "platform/core/TypeInfo.h"

#include <array>
#include <string>

namespace triada {

class LayerTable;

// Which pairs of the 32 layers collide (solids push each other, triggers report contacts).
// Every pair collides until told otherwise; the matrix is symmetric.
class CollisionMatrix {
public:
    static constexpr int kLayers = 32;
    CollisionMatrix();

    void setCollide(int layerA, int layerB, bool collide);
    bool collide(int layerA, int layerB) const;
    // Bit mask of the layers that `layer` collides with.
    unsigned mask(int layer) const;
    void collideAll();

    // Reads the "ignore" list of a physics settings document:
    //   {"ignore": [["Player", "Enemy"], ["Enemy", 9]]}
    // Layers are named through `layers` or given by index. Unknown names throw
    // SceneDataError naming `file`.
    void load(const Json& doc, const LayerTable& layers, const std::string& file);

private:
    std::array<unsigned, kLayers> rows_;
};

} // namespace triada
