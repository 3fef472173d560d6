#pragma once

#include "platform/core/Math.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace triada {

// A material resource named "Blink" or anything else that is not one of the known materials.
class UnknownMaterialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a sprite renderer paints its sprite: "Default" draws the picture, "Blink" draws its shape
// in flat white (the hit flash). A value type: a renderer owns its copy, so tinting one enemy's
// material colour leaves every other renderer alone.
struct Material {
    std::string name = "Default";
    Color color; // multiplied with the renderer's own colour

    // The material resource of that name; throws UnknownMaterialError for a name that is not one.
    static Material load(const std::string& name);
    static const std::vector<std::string>& resourceNames();

    bool operator==(const Material&) const = default;
};

} // namespace triada
