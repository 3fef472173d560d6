/*
 * Enters the rigid body and the five collider components in the type registry, each as a type name
 * paired with the static describe function that lists its fields. The registry has to exist first,
 * and a further component needs its own line here to be registered with them.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

void registerPhysicsTypes(TypeRegistry& r) {
    r.add<Rigidbody2D>("Rigidbody2D", &Rigidbody2D::describe);
    r.add<BoxCollider2D>("BoxCollider2D", &BoxCollider2D::describe);
    r.add<CircleCollider2D>("CircleCollider2D", &CircleCollider2D::describe);
    r.add<CapsuleCollider2D>("CapsuleCollider2D", &CapsuleCollider2D::describe);
    r.add<PolygonCollider2D>("PolygonCollider2D", &PolygonCollider2D::describe);
    r.add<EdgeCollider2D>("EdgeCollider2D", &EdgeCollider2D::describe);
}

} // namespace triada
