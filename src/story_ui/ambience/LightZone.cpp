/*
 * Flips a light flag when the tagged hero leaves the trigger and tints the hero's sprite material
 * to match.
 */
#include "story_ui/ambience/LightZone.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace triada {

namespace {
constexpr float kDim = 203.0f / 255.0f;
}

void LightZone::start() {
    // OrLight reaches the hero through this reference, so start has to run first.
    Player = findWithTag("Player");
    Player.setLabel("Player (the object tagged \"Player\")");
}

void LightZone::onTriggerExit(Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    LightOpen = !LightOpen;
    OrLight();
}

void LightZone::OrLight() {
    auto* renderer = Player->getComponent<SpriteRenderer>();
    if (!renderer) return;
    // Off gives 203/255, about 0.8, in red, green and blue alike; alpha stays 1, so the hero
    // darkens without turning transparent.
    float v = LightOpen ? 1.0f : kDim;
    renderer->material().color = Color{v, v, v, 1.0f};
}

void LightZone::describe(TypeRegistry& r) {
    r.add<LightZone>("Lightscr", [](TypeRegistry::Builder<LightZone>& b) {
        b.field("LightOpen", &LightZone::LightOpen).method("OrLight", &LightZone::OrLight);
    });
}

} // namespace triada
