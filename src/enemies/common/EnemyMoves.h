#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace triada {

class Behaviour;
class Collider2D;
class Transform;

// The moves every walking, crawling and flying enemy makes. Distances are 2D (z ignored).
namespace enemy_moves {

float distance(const Transform& a, const Transform& b);
// Moves `self` along the straight line to `target` by at most `unitsPerSecond` x frame time,
// stopping at it; the position is written back as a 2D point (z = 0). A negative speed moves
// straight away from the target.
void moveTowards(const Behaviour& self, const Transform& target, float unitsPerSecond);
// Turns about y to the angle that makes the enemy face +x (`flip`) or -x (`flip1`).
void face(Transform& t, float yDegrees);
// The colliders inside the circle on the layers of `layerMask` (a strike, a bite, a Krip hit).
std::vector<Collider2D*> inCircle(const Behaviour& self, const Transform& centre, float radius, int layerMask);

} // namespace enemy_moves

} // namespace triada
