#pragma once

namespace triada {

class TypeRegistry;

// SpriteRenderer, Camera and ParallaxLayer with their scene fields.
void registerRenderTypes(TypeRegistry& registry);

} // namespace triada
