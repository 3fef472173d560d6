#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace triada {

class UiCanvas;

// The rectangle of a UI element, placed against its parent's rectangle (or the whole canvas).
//
// The anchored position is the Transform's local position (x, y): moving the object's
// transform moves the element, and `transform().localPosition().y` reads how high a button
// stands, so the press offset of the action buttons works on UI elements. Units are canvas
// reference units with y up; rotation is not applied to UI layout, scale is.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);

    // Where an element ends up on screen, with what it inherits from its parents.
    struct Placement {
        Vec2 pivotInCanvas{0, 0}; // canvas units, y up, origin at the canvas' bottom-left
        Vec2 scale{1, 1};         // accumulated local scale
        UiRect local;             // the rectangle relative to the pivot, own units
        float canvasScale = 1;    // screen pixels per canvas unit
        float screenHeight = 0;   // pixels, for flipping y
        int sortingOrder = 0;     // of the canvas

        UiRect inCanvas() const;
        UiRect onScreen() const;
        Vec2 screenToLocal(Vec2 screen) const;
    };

    // The placement of a canvas' own rectangle: the whole screen.
    static Placement canvasPlacement(const UiCanvas& canvas, Vec2 screen);
    // The placement of this element inside a parent placed at `parent`.
    Placement placeIn(const Placement& parent) const;
    // Walks up to the canvas; the screen size comes from the UI module (1280x720 without one).
    Placement placement() const;

    // The rectangle relative to the pivot, in the element's own units.
    UiRect rect() const { return placement().local; }
    // Screen pixels, top-left origin, y down.
    UiRect screenRect() const { return placement().onScreen(); }
    Vec2 screenCenter() const { return screenRect().center(); }
    // The nearest canvas on this object or above it; null outside any canvas.
    UiCanvas* canvas() const;
};

} // namespace triada
