#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace triada {

// A UI picture or solid panel. With the horizontal fill method only the left `fillAmount` part
// is drawn (health and progress bars).
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal };

    std::string sprite; // atlas name; empty draws a solid rectangle of `color`
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::None;

    // The fill the renderer gets: 1 without a fill method, else fillAmount clamped to 0..1.
    float effectiveFill() const;
};

} // namespace triada
