/*
 * Looks the rectangle up on the graphic's own object at each call, caching nothing.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace triada {

RectTransform* Graphic::rectTransform() const {
    return gameObject().getComponent<RectTransform>();
}

} // namespace triada
