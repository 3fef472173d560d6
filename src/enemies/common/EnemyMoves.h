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
// The turns of an enemy: `flip` faces +x, `flip1` faces -x.
struct Facing {
    float flip;
    float flip1;
};
// One chase step of the walking enemies: towards the hero by at most `unitsPerSecond`, then face
// by the patrol point (below it -x, above it +x) and by the hero, who overrides. Returns whether
// the hero now stands between the enemy and its strike point `attackPos`, where a strike lands.
bool chaseStep(const Behaviour& self, const Transform& hero, const Transform& patrolPoint,
               const Transform& attackPos, Facing facing, float unitsPerSecond);
// One step back to the patrol point, facing the way it walks.
void returnStep(const Behaviour& self, const Transform& patrolPoint, Facing facing, float unitsPerSecond);
// The colliders inside the circle on the layers of `layerMask` (a strike, a bite, a Krip hit).
std::vector<Collider2D*> inCircle(const Behaviour& self, const Transform& centre, float radius,
                                  int layerMask);

} // namespace enemy_moves

} // namespace triada
