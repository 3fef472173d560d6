/*
 * Sends the player back to a hub after a delay: the trigger arms a timer by name, and the action
 * registered under that name calls leave.
 */
#include "progress/ReturnZone.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"

namespace triada {

void ReturnZone::onTriggerEnter(Collider2D& other) {
    if (other.gameObject().compareTag("Player")) invoke(kind_.timer, kDelay);
}

void ReturnZone::leave() { scenes().loadScene(kind_.hub); }

void ReturnZone::describeAll(TypeRegistry& r) {
    // Capturing k by reference is sound because the table has static storage. Two rows share the
    // timer "Men1", yet each zone loads the hub in its own kind_.
    for (const ReturnZoneKind& k : kReturnZoneKinds)
        r.addRow<ReturnZone>(k.typeName, k, [&k](TypeRegistry::Builder<ReturnZone>& b) {
            b.action(k.timer, [](ReturnZone& z) { z.leave(); });
        });
}

} // namespace triada
