#pragma once

#include "economy/shops/DiamondShopRow.h"
#include "heroes/common/BlowTables.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace triada {

class DiamondShop;
class KiraUpgrades;
class KiraScript;
class Rigidbody2D;
class BoostShop;
class RoundsShop;
class PermanentShotBoosts;

// What a Kira shot is, in the levels and in the arena alike: its scene fields, the flight along
// its right direction, the 1 s life and the damage its boosts make of the template's own.
// Where the boosts are read from, and whom the shot hits, is the concrete shot's.
class KiraShot : public Behaviour {
public:
    static constexpr float kLifetime = KiraShotDamage::kLifetime;

    float speed = 5;
    Ref<Rigidbody2D> rb;
    int damage1 = KiraShotDamage::kBase;
    Ref<BoostShop> shop;
    Ref<RoundsShop> shop1;
    Ref<PermanentShotBoosts> shop4;
    Ref<KiraScript> Kira;
    Ref<triada::KiraUpgrades> Amplification1;
    Ref<triada::DiamondShop> DiamondShop1;

    void update() override;

    using Boosts = KiraShotDamage::Boosts;
    // The damage a shot of `base` deals under `boosts`.
    static int damageFor(int base, const Boosts& boosts);

protected:
    // The flight of a shot: its speed along its right direction.
    Vec2 flight() const;
    void destroyBullet();

    template <class T> static void adopt(Ref<T>& ref, World& world) {
        if (!ref) ref = world.findBehaviour<T>();
    }

    template <class T> static void describeShot(TypeRegistry::Builder<T>& b) {
        b.field("speed", &T::speed)
            .field("rb", &T::rb)
            .field("damage1", &T::damage1)
            .field("shop", &T::shop)
            .field("shop1", &T::shop1)
            .field("shop4", &T::shop4)
            .field("Kira", &T::Kira)
            .field("Amplification1", &T::Amplification1)
            .field("DiamondShop1", &T::DiamondShop1, kKiraDiamondShop.typeName)
            .method("destroyBullet", &T::destroyBullet);
    }
};

} // namespace triada
