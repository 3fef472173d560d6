/*
 * Limits a fill-method image's drawn share: 1.4 gives 1, -0.2 gives 0.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace triada {

float Image::effectiveFill() const {
    if (fillMethod == FillMethod::None) return 1;
    return std::clamp(fillAmount, 0.0f, 1.0f);
}

} // namespace triada
