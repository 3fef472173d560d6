/*
 * Registers three render component types with a type registry. Each gets a string name and a
 * builder callback that ties field names to member pointers, so a field can be reached by its text
 * name.
 */
#include "platform/render/RenderTypes.h"

#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/SpriteRenderer.h"

namespace triada {

// The quoted names are separate from the C++ members: renaming a member leaves them alone, while
// changing a string stops it matching text written with the old one.
void registerRenderTypes(TypeRegistry& r) {
    r.add<SpriteRenderer>("SpriteRenderer", [](TypeRegistry::Builder<SpriteRenderer>& b) {
        b.field("sprite", &SpriteRenderer::sprite)
            .field("color", &SpriteRenderer::color)
            .field("sortingOrder", &SpriteRenderer::sortingOrder)
            .field("sortingLayer", &SpriteRenderer::sortingLayer)
            .field("flipX", &SpriteRenderer::flipX)
            .field("size", &SpriteRenderer::size);
    });
    r.add<Camera>("Camera", [](TypeRegistry::Builder<Camera>& b) {
        b.field("orthographicSize", &Camera::orthographicSize)
            .field("backgroundColor", &Camera::backgroundColor);
    });
    r.add<ParallaxLayer>("ParallaxLayer", [](TypeRegistry::Builder<ParallaxLayer>& b) {
        b.field("factor", &ParallaxLayer::factor);
    });
}

} // namespace triada
