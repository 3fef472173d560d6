/*
 * Spawns a copy of `Snowman` at each of five scene points, `kDelay` after the object starts.
 */
#include "enemies/roles/Appeall.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void Appeall::start() { invoke(&Appeall::AddSnouman, kDelay); }

void Appeall::AddSnouman() {
    // Pointers keep the loop on the fields themselves instead of copies; each point is read
    // unchecked, so all five must be set.
    for (const Ref<Transform>* p : {&Point1, &Point2, &Point3, &Point4, &Point5})
        instantiate(Snowman, (*p)->position(), (*p)->rotation());
}

void Appeall::describe(TypeRegistry& r) {
    r.add<Appeall>("Appeall", [](TypeRegistry::Builder<Appeall>& b) {
        b.field("Snowman", &Appeall::Snowman)
            .field("Point1", &Appeall::Point1)
            .field("Point2", &Appeall::Point2)
            .field("Point3", &Appeall::Point3)
            .field("Point4", &Appeall::Point4)
            .field("Point5", &Appeall::Point5)
            .method("AddSnouman", &Appeall::AddSnouman);
    });
}

} // namespace triada
