/*
 * Lays out and draws a full-screen advert card with a countdown, a progress bar and a close
 * button. Positions and sizes derive from the screen size given at construction, so the card
 * scales with the display. The drawing takes its geometry from the same functions that callers can
 * query, which keeps the visible button and its box identical.
 */
#include "platform/ads/AdCard.h"

#include "platform/render/DrawQueue.h"

#include <algorithm>
#include <cmath>

namespace triada {

namespace {

DrawItem rect(Vec2 center, Vec2 size, Color color, int order) {
    DrawItem item;
    item.kind = DrawItem::Kind::Rect;
    item.screenSpace = true;
    item.center = center;
    item.size = size;
    item.color = color;
    item.layer = AdCard::kLayer;
    item.order = order;
    return item;
}

// Starts from a white rectangle and turns it into text, so screen space and layer are set in one
// place.
DrawItem text(std::string s, Vec2 center, Vec2 box, int fontSize, bool bold, int order) {
    DrawItem item = rect(center, box, Color{1, 1, 1, 1}, order);
    item.kind = DrawItem::Kind::Text;
    item.text = std::move(s);
    item.fontSize = fontSize;
    item.bold = bold;
    return item;
}

} // namespace

// The edges count as inside.
bool AdCard::Box::contains(Vec2 p) const {
    return std::abs(p.x - center.x) <= size.x * 0.5f && std::abs(p.y - center.y) <= size.y * 0.5f;
}

AdCard::AdCard(Vec2 screenSize) : screen_(screenSize) {}

AdCard::Box AdCard::card() const {
    return {screen_ * 0.5f, screen_ * 0.8f};
}

// Y grows downwards here, so the minus on the height picks the top edge. On a 1000 by 600 screen
// the card is 800 by 480, the side is 60, the corner is (900, 60) and the button's centre is (855,
// 105), a quarter side in from both edges.
AdCard::Box AdCard::closeButton() const {
    Box c = card();
    // Large enough for a thumb on a phone, never more than a fifth of the card's height.
    float side = std::clamp(std::min(screen_.x, screen_.y) * 0.1f, 24.0f, c.size.y * 0.2f);
    Vec2 corner = c.center + Vec2(c.size.x * 0.5f, -c.size.y * 0.5f);
    return {corner + Vec2(-side * 0.5f - side * 0.25f, side * 0.5f + side * 0.25f), Vec2(side, side)};
}

// Rounds up, so 2.3 shows as 3. The small subtraction keeps float noise such as 3.00001 from
// showing as 4, and the result does not drop below 0.
int AdCard::secondsShown(float secondsLeft) {
    return std::max(0, static_cast<int>(std::ceil(secondsLeft - 1e-4f)));
}

void AdCard::draw(DrawQueue& queue, bool rewarded, float elapsed, float duration) const {
    Box c = card();
    Box close = closeButton();
    // A tenth of the card's height is the unit for text and vertical spacing. At a card height of
    // 480 it is 48, which gives font size 43 and a title of 86.
    float unit = c.size.y / 10.0f;
    int font = std::max(12, static_cast<int>(unit * 0.9f));
    Vec2 lineBox(c.size.x * 0.8f, unit * 1.5f);

    queue.add(rect(screen_ * 0.5f, screen_, Color{0, 0, 0, 0.85f}, 0));
    queue.add(rect(c.center, c.size, Color{0.16f, 0.2f, 0.3f, 1}, 1));
    queue.add(text("Реклама", c.center + Vec2(0, -unit * 2.5f), lineBox, font * 2, true, 2));
    queue.add(
        text(rewarded ? "Досмотрите до конца, чтобы получить награду" : "Игра продолжится после рекламы",
             c.center + Vec2(0, -unit * 0.5f), lineBox, font, false, 2));
    float left = std::max(0.0f, duration - elapsed);
    queue.add(text("Осталось секунд: " + std::to_string(secondsShown(left)), c.center + Vec2(0, unit * 1.5f),
                   lineBox, font, false, 2));

    Vec2 barSize(c.size.x * 0.7f, unit * 0.4f);
    Vec2 barCenter = c.center + Vec2(0, unit * 3.0f);
    queue.add(rect(barCenter, barSize, Color{0.3f, 0.3f, 0.35f, 1}, 2));
    DrawItem bar = rect(barCenter, barSize, Color{0.95f, 0.75f, 0.2f, 1}, 3);
    // Elapsed 3 of 12 seconds fills a quarter. A duration of zero or less shows a full bar and
    // avoids the division.
    bar.fill = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    queue.add(bar);

    // The highest order numbers go to the button and its cross, placing them above the bar and the
    // texts.
    queue.add(rect(close.center, close.size, Color{0.85f, 0.25f, 0.25f, 1}, 4));
    queue.add(text("×", close.center, close.size, static_cast<int>(close.size.y * 0.7f), true, 5));
}

} // namespace triada
