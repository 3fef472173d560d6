#include "progress/ProgressTypes.h"

#include "progress/Map.h"
#include "progress/o.h"

namespace triada {

void registerProgressTypes(TypeRegistry& r) {
    o::describe(r);
    Map::describe(r);
}

} // namespace triada
