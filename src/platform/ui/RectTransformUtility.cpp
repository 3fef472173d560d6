/*
 * Converts a screen point through the element's placement, leaving `local` untouched when the
 * element has no canvas on or above it.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/ui/RectTransform.h"

namespace triada {

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              Vec2& local) {
    if (!rect.canvas()) return false;
    local = rect.placement().screenToLocal(screen);
    return true;
}

} // namespace triada
