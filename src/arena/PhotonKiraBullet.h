#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Amplification1;
class DiamondShop1;
class KiraScript;
class Rigidbody2D;
class Shop;
class Shop1;
class Shop4;

// The networked Kira hero's shot, shown on every client of the room. It flies 1 s, stops on
// ground and hurts the first other networked Kira hero it touches; only the shooter's copy
// deals the damage, sending it to the victim's own client.
class PhotonKiraBullet : public Behaviour {
public:
    static constexpr float kLifetime = 1.0f;

    float speed = 5;
    Ref<Rigidbody2D> rb;
    int damage1 = 70;
    Ref<Shop> shop;
    Ref<Shop1> shop1;
    Ref<Shop4> shop4;
    Ref<KiraScript> Kira;
    Ref<triada::Amplification1> Amplification1;
    Ref<triada::DiamondShop1> DiamondShop1;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    static void describe(TypeRegistry& r);

private:
    void destroyBullet();
    bool mine() const;
    int shooterLevel() const;
};

} // namespace triada
