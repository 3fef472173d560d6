#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Rigidbody2D;

// A hostile bullet: flies straight along its right direction and hurts the first hero it
// touches (Art, Kira or Fill, through their projectile damage), then is gone; ground stops it,
// and it lives 7 s at most.
class RatShot : public Behaviour {
public:
    static constexpr float kLifetime = 7.0f;

    float speed = 10;
    Ref<Rigidbody2D> rb;
    int daamage1 = 0;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    void destroyBullet();

    static void describe(TypeRegistry& r);
};

} // namespace triada
