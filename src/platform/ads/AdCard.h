#pragma once

#include "platform/core/Math.h"

#include <string>

namespace triada {

class DrawQueue;

// The advert as the player sees it: a dimmed screen, a card with the title, the seconds left,
// a progress strip and a close button in its corner. Pure layout, so drawing and hit testing
// agree for any screen size.
class AdCard {
public:
    struct Box {
        Vec2 center{0, 0};
        Vec2 size{0, 0};
        bool contains(Vec2 p) const;
    };

    // Drawn above everything the game puts on screen.
    static constexpr int kLayer = 1'000'000;

    explicit AdCard(Vec2 screenSize);

    Box card() const;
    Box closeButton() const;

    // `elapsed` of `duration` seconds; the rewarded card tells the player what watching pays.
    void draw(DrawQueue& queue, bool rewarded, float elapsed, float duration) const;

    // Whole seconds still to watch: 4.2 s left reads 5, so the text reaches 0 only at the end.
    static int secondsShown(float secondsLeft);

private:
    Vec2 screen_;
};

} // namespace triada
