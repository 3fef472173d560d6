#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"

#include <cmath>

namespace triada {

namespace {

// A 2D basis is mirrored when its x axis lies clockwise of its y axis.
bool basisMirrored(Vec3 right, Vec3 up) {
    return right.x * up.y - right.y * up.x < 0.0f;
}

} // namespace

bool SpriteRenderer::mirrored() const {
    const Transform& t = transform();
    bool m = flipX;
    if (basisMirrored(t.right(), t.up())) m = !m;
    Vec3 s = t.lossyScale();
    if (s.x < 0) m = !m;
    if (s.y < 0) m = !m; // flipped upside down: drawn as mirrored and turned half round
    return m;
}

DrawItem SpriteRenderer::drawItem() const {
    const Transform& t = transform();
    Vec3 pos = t.position();
    Vec3 up = t.up();
    Vec3 scale = t.lossyScale();

    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.screenSpace = false;
    item.sprite = sprite;
    item.material = material_.name == "Default" ? std::string() : material_.name;
    item.center = {pos.x, pos.y};
    item.size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    float deg = glm::degrees(std::atan2(-up.x, up.y));
    if (scale.y < 0) deg += 180.0f;
    item.rotationDeg = std::fabs(deg) < 1e-4f ? 0.0f : deg;
    item.flipX = mirrored();
    item.color = {color.r * material_.color.r, color.g * material_.color.g, color.b * material_.color.b,
                  color.a * material_.color.a};
    item.layer = sortingLayer;
    item.order = sortingOrder;
    return item;
}

} // namespace triada
