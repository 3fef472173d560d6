#include "platform/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>

namespace triada {

float UiCanvas::scaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending the logarithms keeps a 2x wider and 2x shorter screen at scale 1 when matching halfway.
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * m);
}

} // namespace triada
