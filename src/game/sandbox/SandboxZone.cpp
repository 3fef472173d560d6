/*
 * Counts trigger events and shows the result each frame: enter and exit callbacks change the
 * counters, and update turns them into a colour and a label.
 */
#include "game/sandbox/SandboxZone.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

#include <string>

namespace triada {

void SandboxZone::onTriggerEnter(Collider2D&) {
    ++entries;
    ++inside;
}

void SandboxZone::onTriggerExit(Collider2D&) {
    // An exit with no counted entry leaves 0 rather than -1, which keeps the colour test
    // meaningful.
    if (inside > 0) --inside;
}

void SandboxZone::update() {
    if (auto* sprite = gameObject().getComponent<SpriteRenderer>())
        sprite->color = inside > 0 ? Color{0.3f, 0.9f, 0.4f, 0.6f} : Color{0.9f, 0.9f, 0.3f, 0.4f};
    // The label is optional; the counters work without it.
    if (label) label->text = "В зоне: " + std::to_string(inside) + ", входов: " + std::to_string(entries);
}

// ResetCount clears the entries but not the number inside, so the zone stays green while occupied.
void SandboxZone::describe(TypeRegistry& r) {
    r.add<SandboxZone>("SandboxZone", [](TypeRegistry::Builder<SandboxZone>& b) {
        b.field("label", &SandboxZone::label)
            .field("entries", &SandboxZone::entries)
            .field("inside", &SandboxZone::inside)
            .method("ResetCount", &SandboxZone::ResetCount);
    });
}

} // namespace triada
