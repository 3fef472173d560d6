/*
 * Turns the horizontal axis into body velocity on each physics step.
 */
#include "game/sandbox/SandboxWalker.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

void SandboxWalker::fixedUpdate() {
    auto* body = gameObject().getComponent<Rigidbody2D>();
    if (!body) return;
    float h = engine().input().axis("Horizontal");
    // Only x is replaced, keeping falls and jumps intact; an axis of -0.5 at speed 5 gives -2.5.
    body->setVelocity({h * speed, body->velocity().y});
    // An axis of exactly 0 matches neither test, so the last facing stays.
    if (h < 0) transform().setEulerAngles({0, 180, 0});
    if (h > 0) transform().setEulerAngles({0, 0, 0});
}

void SandboxWalker::describe(TypeRegistry& r) {
    r.add<SandboxWalker>("SandboxWalker", [](TypeRegistry::Builder<SandboxWalker>& b) {
        b.field("speed", &SandboxWalker::speed);
    });
}

} // namespace triada
