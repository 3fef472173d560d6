#pragma once

#include "platform/core/TypeRegistry.h"

namespace triada {

// The enemies, the Krip ally, chests and hostile bullets.
void registerEnemyTypes(TypeRegistry& r);

} // namespace triada
