/*
 * Stateless movement helpers for enemies, working from positions read afresh on each call.
 * chaseStep and returnStep move first through moveTowards, then turn the enemy by where it now
 * stands, so each call is worth one rendered frame of travel.
 */
#include "enemies/common/EnemyMoves.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace triada::enemy_moves {

float distance(const Transform& a, const Transform& b) {
    Vec3 pa = a.position(), pb = b.position();
    return glm::length(Vec2(pa.x, pa.y) - Vec2(pb.x, pb.y));
}

void moveTowards(const Behaviour& self, const Transform& target, float unitsPerSecond) {
    Transform& t = self.transform();
    Vec3 from3 = t.position(), to3 = target.position();
    Vec2 from(from3.x, from3.y), to(to3.x, to3.y);
    float step = unitsPerSecond * self.time().deltaTime();
    Vec2 d = to - from;
    float len = glm::length(d);
    // The first test stops the step from overshooting; the zero test prevents a division by zero
    // when the speed is negative. At 4 units a second and a 0.02 s frame the step is 0.08, so a
    // target 0.05 away is reached at once.
    Vec2 next = (len <= step || len == 0.0f) ? to : from + d / len * step;
    t.setPosition(Vec3(next.x, next.y, 0.0f));
}

void face(Transform& t, float yDegrees) {
    t.setLocalEulerAngles(Vec3(0.0f, yDegrees, 0.0f));
}

bool chaseStep(const Behaviour& self, const Transform& hero, const Transform& patrolPoint,
               const Transform& attackPos, Facing facing, float unitsPerSecond) {
    moveTowards(self, hero, unitsPerSecond);
    Transform& t = self.transform();
    float x = t.position().x;
    float px = patrolPoint.position().x;
    if (x < px) face(t, facing.flip1);
    if (x > px) face(t, facing.flip);
    float hx = hero.position().x;
    if (hx > x) {
        // The turn comes before attackPos is read, since a strike point attached under the enemy
        // swings round with it.
        face(t, facing.flip);
        return hx <= attackPos.position().x;
    }
    if (hx < x) {
        face(t, facing.flip1);
        return hx >= attackPos.position().x;
    }
    // Level with the hero on x, the patrol point's turn stands and no strike is reported.
    return false;
}

void returnStep(const Behaviour& self, const Transform& patrolPoint, Facing facing, float unitsPerSecond) {
    moveTowards(self, patrolPoint, unitsPerSecond);
    Transform& t = self.transform();
    float x = t.position().x;
    float px = patrolPoint.position().x;
    if (x < px) face(t, facing.flip);
    if (x > px) face(t, facing.flip1);
}

std::vector<Collider2D*> inCircle(const Behaviour& self, const Transform& centre, float radius,
                                  int layerMask) {
    PhysicsWorld* physics = self.engine().module<PhysicsWorld>();
    // Without a physics world the circle counts as empty.
    if (!physics) return {};
    Vec3 c = centre.position();
    return physics->overlapCircle(Vec2(c.x, c.y), radius, static_cast<unsigned>(layerMask));
}

} // namespace triada::enemy_moves
