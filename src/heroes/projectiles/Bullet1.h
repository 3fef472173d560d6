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

// A shot of the Kira hero (and of her clones). On creation it flies off along its right
// direction and works out its damage from Kira's level, the damage boost, the gun upgrade and
// the doubled-shot boosts; it hits the first Kira-chapter enemy it touches, stops on ground and
// lives 1 s.
class Bullet1 : public Behaviour {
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
    void adoptLevelReferences();
    void paint(Color c);
};

} // namespace triada
