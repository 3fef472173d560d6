/*
 * Animates a burst from its age: start books the removal, and update derives scale and opacity
 * from the elapsed share of the lifetime.
 */
#include "enemies/flyers/BlastEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace triada {

void BlastEffect::start() {
    destroy(gameObject(), lifetime);
}

void BlastEffect::update() {
    age_ += time().deltaTime();
    // A lifetime of zero or less counts as finished, which avoids the division.
    float t = lifetime > 0 ? std::min(age_ / lifetime, 1.0f) : 1.0f;
    // With the defaults, 0.3 s gives t 0.5, scale 1.75 and alpha 0.5.
    float s = 1.0f + growth * t;
    transform().setLocalScale(Vec3(s, s, 1));
    if (auto* sprite = gameObject().getComponent<SpriteRenderer>()) sprite->color.a = 1.0f - t;
}

void BlastEffect::describe(TypeRegistry& r) {
    r.add<BlastEffect>("BlastEffect", [](TypeRegistry::Builder<BlastEffect>& b) {
        b.field("lifetime", &BlastEffect::lifetime).field("growth", &BlastEffect::growth);
    });
}

} // namespace triada
