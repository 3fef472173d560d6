#pragma once

#include "platform/core/TypeRegistry.h"

namespace triada {

// The online arena: lobbies, room managers, networked heroes, their shot and jump buttons, the
// weapon-mode switch and the scoreboards.
void registerArenaTypes(TypeRegistry& r);

} // namespace triada
