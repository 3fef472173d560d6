#include "platform/render/DrawList.h"

#include "platform/core/World.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/SdlDrawer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace triada {

namespace {

// Changes whenever the transform or one of its parents changed (stamps only grow).
uint64_t chainStamp(const Transform& t) {
    uint64_t s = 0;
    for (const Transform* p = &t; p; p = p->parent()) s = std::max(s, p->changeStamp());
    return s;
}

bool screenOrdered(const DrawItem& a, const DrawItem& b) {
    return std::tie(a.layer, a.order) < std::tie(b.layer, b.order);
}

} // namespace

void DrawList::build(World& world, const CameraView& view, SpriteAtlas& atlas, DrawQueue& queue, bool hitFlash) {
    // The drawer skips what lies wholly outside the viewport (a box of 0.75 of its longer side
    // around the centre); leave out the same, with a pixel to spare, so nothing drawn changes.
    float ppu = view.pixelsPerUnit;
    float halfW = (view.viewport.x * 0.5f + 1.0f) / ppu, halfH = (view.viewport.y * 0.5f + 1.0f) / ppu;
    visible_.clear();
    world.forEachActive<SpriteRenderer>([&](SpriteRenderer& r) {
        if (!r.enabled() || r.sprite.empty()) return;
        const Transform& t = r.transform();
        SpriteRenderer::Bounds& b = r.bounds_;
        uint64_t stamp = chainStamp(t);
        if (stamp != b.stamp || r.size != b.size) {
            Vec3 p = t.position(), s = t.lossyScale();
            b.stamp = stamp;
            b.size = r.size;
            b.center = {p.x, p.y};
            b.reach = 0.75f * std::max(std::fabs(r.size.x * s.x), std::fabs(r.size.y * s.y));
        }
        if (std::fabs(b.center.x - view.center.x) - b.reach > halfW ||
            std::fabs(b.center.y - view.center.y) - b.reach > halfH)
            return;
        visible_.push_back({&r, r.sortingLayer, r.sortingOrder});
    });
    if (visible_ != last_) {
        // Creation order breaks ties, and visible_ is in creation order.
        std::vector<Entry> order = visible_;
        std::stable_sort(order.begin(), order.end(),
                         [](const Entry& a, const Entry& b) { return std::tie(a.layer, a.order) < std::tie(b.layer, b.order); });
        sorted_.clear();
        for (const Entry& e : order) sorted_.push_back(e.renderer);
        last_.swap(visible_);
    }

    std::vector<DrawItem>& items = queue.items();
    world_.clear();
    screen_.clear();
    for (DrawItem& item : items) (item.screenSpace ? screen_ : world_).push_back(std::move(item));
    bool others = !world_.empty();
    for (SpriteRenderer* r : sorted_) {
        atlas.check(r->sprite);
        DrawItem item = r->drawItem();
        if (!hitFlash && item.material == "Blink") item.material.clear();
        world_.push_back(std::move(item));
    }
    // Items other modules put in the world go before sprites of the same layer and order.
    if (others) sortForDrawing(world_);
    if (!std::is_sorted(screen_.begin(), screen_.end(), screenOrdered))
        std::stable_sort(screen_.begin(), screen_.end(), screenOrdered);
    items.clear();
    for (DrawItem& item : world_) items.push_back(std::move(item));
    for (DrawItem& item : screen_) items.push_back(std::move(item));
}

} // namespace triada
