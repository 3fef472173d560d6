#pragma once

namespace triada {

class TypeRegistry;

// Registers Rigidbody2D and the collider family with their scene fields.
void registerPhysicsTypes(TypeRegistry& registry);

} // namespace triada
