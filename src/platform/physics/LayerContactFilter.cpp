/*
 * Takes the collider record from each fixture's user data and asks the matrix about the two
 * layers; a fixture without a record is allowed to collide.
 */
#include "platform/physics/LayerContactFilter.h"

#include "platform/physics/BodyRecord.h"
#include "platform/physics/CollisionMatrix.h"

namespace triada {

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    auto* ra = reinterpret_cast<ColliderRecord*>(a->GetUserData().pointer);
    auto* rb = reinterpret_cast<ColliderRecord*>(b->GetUserData().pointer);
    if (!ra || !rb) return true;
    return matrix_.collide(ra->layer, rb->layer);
}

} // namespace triada
