/*
 * Scales and fades an object's sprite by the share of its life that has passed, measured from the
 * alpha found at start.
 */
#include "story_ui/ambience/EffectFade.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace triada {

void EffectFade::start() {
    if (auto* sprite = gameObject().getComponent<SpriteRenderer>()) alpha_ = sprite->color.a;
    destroy(gameObject(), seconds);
}

void EffectFade::update() {
    age_ += time().deltaTime();
    // Half-way, with grow 1.5, k is 0.5, so the scale is 1.25 and alpha half its start; seconds of
    // zero or less avoids the division.
    float k = seconds > 0 ? std::min(1.0f, age_ / seconds) : 1.0f;
    if (auto* sprite = gameObject().getComponent<SpriteRenderer>()) sprite->color.a = alpha_ * (1 - k);
    float s = 1 + (grow - 1) * k;
    transform().setLocalScale(Vec3(s, s, 1));
}

void EffectFade::describe(TypeRegistry& r) {
    r.add<EffectFade>("EffectFade", [](TypeRegistry::Builder<EffectFade>& b) {
        b.field("seconds", &EffectFade::seconds).field("grow", &EffectFade::grow);
    });
}

} // namespace triada
