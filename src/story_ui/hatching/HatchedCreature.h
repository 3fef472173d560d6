#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Animator;
class Rigidbody2D;

// A hatched creature: it hops again as soon as its feet touch ground.
class HatchedCreature : public Behaviour {
public:
    Ref<Rigidbody2D> rb;
    bool isGrounded = false;
    Ref<Transform> feetpos;
    float checkRadius = 0;
    int whatIsGround = 0;
    int jumpForce = 0;
    Ref<Animator> anim;

    void start() override;
    void update() override;

    static void describe(TypeRegistry& r);
};

} // namespace triada
