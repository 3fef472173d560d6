#pragma once

namespace triada {

class TypeRegistry;

// Registers Animator (field "controller").
void registerAnimTypes(TypeRegistry& registry);

} // namespace triada
