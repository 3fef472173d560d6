/*
 * Drives a repeating material flash with two timers: a repeating one starts the flash, and each
 * flash schedules its own reset.
 */
#include "game/sandbox/SandboxBlinker.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace triada {

// The first flash waits a full period: with 1 s it lights at 1 s and resets at 1.15 s.
void SandboxBlinker::start() { invokeRepeating(&SandboxBlinker::Flash, period, period); }

void SandboxBlinker::Flash() {
    auto* sprite = gameObject().getComponent<SpriteRenderer>();
    // Without a sprite the flash is not counted and no reset is scheduled.
    if (!sprite) return;
    sprite->setMaterial(Material::load("Blink"));
    ++flashes;
    invoke(&SandboxBlinker::ResetMaterial, 0.15f);
}

void SandboxBlinker::ResetMaterial() {
    if (auto* sprite = gameObject().getComponent<SpriteRenderer>()) sprite->setMaterial(Material::load("Default"));
}

void SandboxBlinker::describe(TypeRegistry& r) {
    r.add<SandboxBlinker>("SandboxBlinker", [](TypeRegistry::Builder<SandboxBlinker>& b) {
        b.field("period", &SandboxBlinker::period).field("flashes", &SandboxBlinker::flashes);
    });
}

} // namespace triada
