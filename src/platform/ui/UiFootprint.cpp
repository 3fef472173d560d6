/*
 * Sorts the screen rectangles of active canvas elements into controls and graphics; an element
 * filed as a control is not listed as a graphic too.
 */
#include "platform/ui/UiFootprint.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/OnScreenControl.h"
#include "platform/ui/RectTransform.h"

namespace triada {

UiFootprint UiFootprint::of(const World& world, Vec2 screen) {
    UiFootprint out;
    // At 1280x720 the limit is 230400 square pixels, so a 640x360 plate is already left out.
    const float backdrop = screen.x * screen.y / 4;
    for (const auto& obj : world.objects()) {
        if (!obj->activeInHierarchy()) continue;
        auto* rect = obj->getComponent<RectTransform>();
        if (!rect || !rect->canvas()) continue;
        UiRect r = rect->screenRect();
        if (r.width <= 0 || r.height <= 0) continue;
        auto* button = obj->getComponent<Button>();
        // A button that is not interactable still counts; a disabled one may still pass as a
        // graphic.
        if ((button && button->enabled()) || obj->getComponent<OnScreenControl>())
            out.controls.push_back(r);
        else if (auto* g = obj->getComponent<Graphic>(); g && g->enabled() && g->color.a > 0 &&
                                                          r.width * r.height < backdrop)
            out.graphics.push_back(r);
    }
    return out;
}

} // namespace triada
