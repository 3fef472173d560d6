#pragma once

namespace triada {

class Collider2D;
template <class Row> class GroundEnemy;

// A special role a ground fighter can carry (guardian, shooter, Father Frost, snowman, a figure
// of the Morgart encounter, the post-dialogue retreat, Kira's clone). The plain frame hands over
// to the role at these points, in this order; a fighter without a role runs the plain steps only.
template <class Row> class GroundRole {
public:
    virtual ~GroundRole() = default;

    // On start, after the plain start.
    virtual void started(GroundEnemy<Row>& e) = 0;
    // Kira's clone: the frame after the level scaling, in place of the plain steps up to the
    // cool-down draw and the stored keys.
    virtual void cloneFrame(GroundEnemy<Row>& e) = 0;
    // A guardian moves in its own step rather than in the plain movement.
    virtual bool movesItself(const GroundEnemy<Row>& e) const = 0;
    // Chase variants (Morgart figure, guardian); return false to leave the plain chase.
    virtual bool chase(GroundEnemy<Row>& e) = 0;
    // The role step after the health bar: the guardian step, shots.
    virtual void roleStep(GroundEnemy<Row>& e) = 0;
    // After poison and death: the retreat, the Morgart step, the summon.
    virtual void lateStep(GroundEnemy<Row>& e) = 0;
    // A collider staying in the enemy's trigger (Father Frost, snowman and clone contact rules).
    virtual void contact(GroundEnemy<Row>& e, Collider2D& other) = 0;
    // The enemy is removed and paid for (the Morgart count).
    virtual void removed(GroundEnemy<Row>& e) = 0;
};

} // namespace triada
