/*
 * Computes where a UI element lands by carrying a Placement down from the outermost canvas.
 * canvasPlacement() makes the starting one, placeIn() derives each child from its parent, and
 * placement() collects the ancestors and runs that chain for one element. The Placement methods
 * then convert between local units, canvas units (y up) and screen pixels (y down).
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiModule.h"

#include <algorithm>
#include <vector>

namespace triada {

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    // The depth is kept, since an anchored position covers only x and y.
    Vec3 old = transform().localPosition();
    transform().setLocalPosition(Vec3(p.x, p.y, old.z));
}

UiRect RectTransform::Placement::inCanvas() const {
    Vec2 a = pivotInCanvas + scale * local.min();
    Vec2 b = pivotInCanvas + scale * local.max();
    // A negative scale swaps the corners; taking min and max keeps width and height positive.
    Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

UiRect RectTransform::Placement::onScreen() const {
    UiRect c = inCanvas();
    // The top edge in canvas units becomes the screen y: with height 720, scale 1, y 100 and
    // height 50, the result is 570.
    return {c.x * canvasScale, screenHeight - (c.y + c.height) * canvasScale, c.width * canvasScale,
            c.height * canvasScale};
}

Vec2 RectTransform::Placement::screenToLocal(Vec2 screen) const {
    Vec2 inCanvas(screen.x / canvasScale, (screenHeight - screen.y) / canvasScale);
    Vec2 d = inCanvas - pivotInCanvas;
    // An axis scaled to zero has no inverse, so it reports 0 instead of dividing by zero.
    return {scale.x != 0 ? d.x / scale.x : 0.0f, scale.y != 0 ? d.y / scale.y : 0.0f};
}

RectTransform::Placement RectTransform::canvasPlacement(const UiCanvas& canvas, Vec2 screen) {
    Placement p;
    p.canvasScale = canvas.scaleFactor(screen);
    p.screenHeight = screen.y;
    p.sortingOrder = canvas.sortingOrder;
    Vec2 size = screen / p.canvasScale;
    p.pivotInCanvas = size * 0.5f;
    p.local = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    return p;
}

RectTransform::Placement RectTransform::placeIn(const Placement& parent) const {
    const UiRect& pr = parent.local;
    Vec2 lo = pr.min() + pr.size() * anchorMin;
    Vec2 hi = pr.min() + pr.size() * anchorMax;
    // sizeDelta adds to the span between the anchors: in a parent 1000 wide, anchors 0 and 1 with
    // -20 give 980, while equal anchors give sizeDelta itself.
    Vec2 size = hi - lo + sizeDelta;
    // The anchored position is the pivot's offset from the point between the anchors that
    // the pivot picks out.
    Vec2 pivotInParent = lo + (hi - lo) * pivot + anchoredPosition();
    Placement p = parent;
    p.pivotInCanvas = parent.pivotInCanvas + parent.scale * pivotInParent;
    Vec3 s = transform().localScale();
    p.scale = parent.scale * Vec2(s.x, s.y);
    p.local = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    return p;
}

UiCanvas* RectTransform::canvas() const {
    UiCanvas* found = nullptr;
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().getComponent<UiCanvas>()) found = c;
    return found;
}

RectTransform::Placement RectTransform::placement() const {
    auto* ui = engine().module<UiModule>();
    Vec2 screen = ui ? ui->screenSize() : Vec2(1280, 720);
    // Layout starts at the outermost canvas, as the UI module's walk does.
    std::vector<GameObject*> up;
    const UiCanvas* root = nullptr;
    size_t rootAt = 0;
    for (Transform* t = &transform(); t; t = t->parent()) {
        up.push_back(&t->gameObject());
        if (auto* c = t->gameObject().getComponent<UiCanvas>()) {
            root = c;
            rootAt = up.size() - 1;
        }
    }
    // Stops short of the root canvas's object, whose own RectTransform plays no part in the
    // layout.
    size_t below = root ? rootAt : up.size();
    std::vector<const RectTransform*> chain;
    for (size_t i = 0; i < below; ++i)
        if (auto* rt = up[i]->getComponent<RectTransform>()) chain.push_back(rt);
    Placement p;
    if (root) {
        p = canvasPlacement(*root, screen);
    } else {
        UiCanvas pixels; // outside any canvas: one unit per pixel
        pixels.referenceResolution = screen;
        p = canvasPlacement(pixels, screen);
    }
    // The chain was gathered from the element upwards, so it is applied backwards, parents first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        p = (*it)->placeIn(p);
    return p;
}

} // namespace triada
