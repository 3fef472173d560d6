/*
 * Waits kDelay seconds from the start, then places one copy of the Snowman template at each of
 * five points, taking both position and rotation from the point.
 */
#include "enemies/roles/SnowmanSpawner.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void SnowmanSpawner::start() {
    invoke(&SnowmanSpawner::AddSnouman, kDelay);
}

void SnowmanSpawner::AddSnouman() {
    // The list holds pointers to the Refs, hence the double dereference; all five points must be
    // set by the time the timer fires.
    for (const Ref<Transform>* p : {&Point1, &Point2, &Point3, &Point4, &Point5})
        instantiate(Snowman, (*p)->position(), (*p)->rotation());
}

void SnowmanSpawner::describe(TypeRegistry& r) {
    r.add<SnowmanSpawner>("Appeall", [](TypeRegistry::Builder<SnowmanSpawner>& b) {
        b.field("Snowman", &SnowmanSpawner::Snowman)
            .field("Point1", &SnowmanSpawner::Point1)
            .field("Point2", &SnowmanSpawner::Point2)
            .field("Point3", &SnowmanSpawner::Point3)
            .field("Point4", &SnowmanSpawner::Point4)
            .field("Point5", &SnowmanSpawner::Point5)
            .method("AddSnouman", &SnowmanSpawner::AddSnouman);
    });
}

} // namespace triada
