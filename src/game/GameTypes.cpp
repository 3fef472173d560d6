#include "game/GameTypes.h"

#include "progress/ProgressTypes.h"

namespace triada {

void registerAllTypes(TypeRegistry& r) { registerProgressTypes(r); }

} // namespace triada
