#pragma once

#include "enemies/ground/GroundEnemy.h"
#include "enemies/ground/GroundRole.h"
#include "platform/core/Ref.h"

#include <memory>

namespace triada {

class Morgart;

// Where the roles differ between the chapters: only the Kira and Fill Father Frost summons, and
// only in the Art chapter do the Morgart figures hold at a count of three.
template <class Row> struct RoleRow {
    static constexpr bool kSummons = Row::kNumber != 1;
    static constexpr bool kHoldsAtThree = Row::kNumber == 1;
};

// Every special role of a ground fighter, chosen each frame by its fields: guardian (`Guardian`),
// shooter (`Shot`), Father Frost and snowman (`FatherFrost`, `Snowman`), a Morgart figure (a
// Morgart beside it), the post-dialogue retreat (AndGoBack) and Kira's clone (`CloneKira`).
// The roles combine: a guardian may be Father Frost, any role may be a Morgart figure.
template <class Row> class GroundRoles final : public GroundRole<Row> {
public:
    using E = GroundEnemy<Row>;
    static constexpr float kShootFrom = 4.0f; // a guardian shoots while the hero is this far or more
    static constexpr float kRetreatSpeed = 2.0f;
    static constexpr float kRetreatSeconds = 2.5f;
    static constexpr float kMorgartWalk = 2.0f;
    static constexpr float kMorgartRange = 2.5f;
    static constexpr int kMorgartWalksOffAt = 4;
    static constexpr float kCloneRun = 8.0f;
    static constexpr float kCloneReload = 0.25f;
    static constexpr float kCloneFades = 14.4f;
    static constexpr float kCloneGone = 15.0f;
    static constexpr float kSummonSpawn = 1.5f;
    static constexpr float kSummonEnd = 2.0f;

    void started(E& e) override;
    void cloneFrame(E& e) override;
    bool movesItself(const E&) const override { return false; }
    bool chase(E& e) override;
    void roleStep(E& e) override;
    void lateStep(E& e) override;
    void contact(E& e, Collider2D& other) override;
    void removed(E& e) override;

    // The role operations, registered on the fighter (RoleOperations.h).
    void Shot1(E& e);
    void GuardianShot(E& e);
    void Appeal(E& e);
    void AppealAnim(E& e);
    void AppealAndAnim(E& e);
    void AndGoBack(E& e);
    void AndGoGoBeack(E& e);
    void AndAttack(E& e);

    bool idleGuardian() const { return IdleGuardian; }
    bool retreating() const { return AndgoBack; }
    Morgart* morgart() const { return Morgart_.tryGet(); }

private:
    void guardianStep(E& e);
    bool guardianChase(E& e);
    bool morgartChase(E& e);
    void retreatStep(E& e);
    void morgartStep(E& e);
    void summonCheck(E& e);
    // A shot of `bullet` at `firePoint`, the ready flag spent until AttackReset after `reload`.
    void fire(E& e, float reload);
    bool mayShoot(const E& e) const;
    void setSolid(E& e, bool solid);

    bool IdleGuardian = false;
    bool AndgoBack = false;
    bool MorgartBool = false;
    float heldGravity_ = 1.0f; // the body's gravity while a retreat floats it
    Ref<triada::Morgart> Morgart_;
};

template <class Row> std::unique_ptr<GroundRole<Row>> makeGroundRoles();

} // namespace triada
