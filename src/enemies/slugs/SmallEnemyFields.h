/*
 * Registers the scene-data names shared by the slug and flyer members, on the builder of whichever
 * member type calls it. The row shapes the list: the chapter picks the name of the hero field, and
 * the upgrade field and the ice and poison entries exist only where the row enables them. Since
 * this is a template body, a source that calls describeShared needs this header and not just
 * SmallEnemy.h.
 */
#pragma once

#include "economy/shops/ArtUpgrades.h"
#include "enemies/slugs/SmallEnemy.h"
#include "platform/audio/AudioSource.h"

namespace triada {

template <class T> void SmallEnemy::describeShared(TypeRegistry::Builder<T>& b, const SmallEnemyRow& row) {
    b.field("speed", &SmallEnemy::speed)
        .field("flip", &SmallEnemy::flip)
        .field("flip1", &SmallEnemy::flip1)
        .field("positionOfPatrol", &SmallEnemy::positionOfPatrol)
        .field("point", &SmallEnemy::point)
        .field("stoppingDistance", &SmallEnemy::stoppingDistance)
        .field("attack", &SmallEnemy::attack)
        .field("attackPos", &SmallEnemy::attackPos)
        .field("attackRange", &SmallEnemy::attackRange)
        .field("isPlayer", &SmallEnemy::isPlayer)
        .field("health", &SmallEnemy::health)
        .field("start1Health", &SmallEnemy::start1Health)
        .field("healthBarEnemy", &SmallEnemy::healthBarEnemy);
    // Each name binds the same heroRef member, so a Kira enemy has a "Kira" field and no "art"
    // field.
    switch (row.chapter) {
    case Chapter::Art:
        b.field("art", &SmallEnemy::heroRef);
        break;
    case Chapter::Kira:
        b.field("Kira", &SmallEnemy::heroRef);
        break;
    case Chapter::Fill:
        b.field("Fill", &SmallEnemy::heroRef);
        break;
    }
    b.field("Attak1", &SmallEnemy::Attak1).field("Damagee", &SmallEnemy::Damagee).field("a", &SmallEnemy::a);
    if (row.meleeBonus) b.field("Amplification", &SmallEnemy::Amplification);
    b.method("TakeDamage", &SmallEnemy::TakeDamage)
        .method("TakeDamage1", &SmallEnemy::TakeDamage1)
        .method("Chill", &SmallEnemy::Chill)
        .method("AttackReset", &SmallEnemy::AttackReset)
        .method("ResetMaterial", &SmallEnemy::ResetMaterial)
        .method("DestroyEnemy", &SmallEnemy::DestroyEnemy);
    // Other rows end here: TakeDamage2, AndIce and the rest remain callable from C++ but are not
    // registered by name.
    if (!row.iceAndPoison) return;
    b.field("death", &SmallEnemy::death).field("Yad", &SmallEnemy::Yad).field("Ice", &SmallEnemy::Ice);
    b.method("TakeDamage2", &SmallEnemy::TakeDamage2)
        .method("TakeDamage3", &SmallEnemy::TakeDamage3)
        .method("EddScore", &SmallEnemy::EddScore)
        .method("AndIce", &SmallEnemy::AndIce)
        .method("AndYad", &SmallEnemy::AndYad);
}

} // namespace triada
