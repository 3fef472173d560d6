/*
 * Searches the target's components for the first whose registered type name equals the kind, then
 * calls the operation through that type's method table.
 */
#include "heroes/art/DamageEntry.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace triada {

bool DamageEntry::call(GameObject& target, std::string_view kind, std::string_view operation, int damage) {
    for (auto& c : target.components()) {
        if (!c->type() || c->type()->name != kind) continue;
        const MethodInfo* op = c->type()->method(operation);
        // The loop ends right after this call, so it never resumes over components the call may
        // have changed.
        if (op && op->takesInt) op->call(*c, damage);
        return true;
    }
    return false;
}

} // namespace triada
