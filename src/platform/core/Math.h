#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace triada {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Rounds a float to the nearest int; an exact half goes to the even neighbour (2.5 to 2, 3.5 to 4).
int roundHalfToEven(float v);

} // namespace triada
