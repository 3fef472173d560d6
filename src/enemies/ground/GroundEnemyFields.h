/*
 * Ties the scene names of the family's fields and operations to the members of GroundEnemy, in one
 * template that a fighter calls from its own describe function. The row's constants decide at
 * compile time which optional names are registered, so a row without an ability has no such name.
 * Reach, guard, strike sounds, patrol and role operations are added by shared helpers working on
 * the same builder.
 */
#pragma once

// The ground fighters' registration, shared by Enemy, Enemy1 and Enemy3: one declaration of the
// family's scene fields and operations, with the members' own ones chosen by their rows.

#include "economy/shops/ArtUpgrades.h"
#include "enemies/common/PatrolOperations.h"
#include "enemies/ground/GroundEnemy.h"
#include "enemies/roles/RoleOperations.h"
#include "platform/audio/AudioSource.h"

namespace triada {

template <class Row> template <class T> void GroundEnemy<Row>::describeFamily(TypeRegistry::Builder<T>& b) {
    using E = GroundEnemy<Row>;
    b.field("speed", &E::speed)
        .field("flip", &E::flip)
        .field("flip1", &E::flip1);
    MeleeFighterFields::describeReach(b);
    b.field("health", &E::health);
    MeleeFighterFields::describeGuard(b);
    // The member is the same in each fighter but its name comes from the row, so scene data must
    // use that row's kHeroField.
    b.field(Row::kHeroField, &E::hero);
    MeleeFighterFields::describeStrikeSounds(b);
    if constexpr (Row::kMeleeBonus) b.field("Amplification", &E::Amplification);
    if constexpr (Row::kFly) b.field("Fly", &E::Fly);
    b.field("death", &E::death)
        .field("Other", &E::Other)
        .field("FatherFrost", &E::FatherFrost)
        .field("bullet", &E::bullet)
        .field("firePoint", &E::firePoint)
        .field("appeal", &E::appeal)
        .field("appealPoint", &E::appealPoint)
        .field("Appe", &E::Appe)
        .field("Snowman", &E::Snowman)
        .field("AndPoint", &E::AndPoint)
        .field("GoPoint", &E::GoPoint)
        .field("Shot", &E::Shot)
        .field("Guardian", &E::Guardian)
        .field("GoShotAttack", &E::GoShotAttack)
        .field("GuardianAttack", &E::GuardianAttack);
    if constexpr (Row::kClone) b.field("CloneKira", &E::CloneKira);
    describePatrolOperations(b);
    // For the Fill row this branch is discarded, so "Attack1" is not registered although the class
    // declares the method.
    if constexpr (Row::kStrikesKira) b.method("Attack1", &E::Attack1);
    describeRoleOperations<Row>(b);
    if constexpr (Row::kIceAndPoison) {
        b.method("TakeDamage2", &E::TakeDamage2)
            .method("TakeDamage3", &E::TakeDamage3)
            .method("EddScore", &E::EddScore)
            .method("AndIce", &E::AndIce)
            .method("AndYad", &E::AndYad);
    }
}

} // namespace triada
