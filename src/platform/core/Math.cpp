/*
 * Rounds with nearbyint, which in the default rounding mode turns 2.5 into 2 and 3.5 into 4.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace triada {

int roundHalfToEven(float v) { return static_cast<int>(std::nearbyint(static_cast<double>(v))); }

} // namespace triada
