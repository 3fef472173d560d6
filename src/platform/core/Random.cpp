/*
 * Draws ints and floats from one generator. An empty range returns min without drawing, so the
 * sequence does not advance.
 */
#include "platform/core/Random.h"

namespace triada {

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // This distribution includes both ends, hence the - 1: range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(gen_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    float v = d(gen_);
    return v > max ? max : v;
}

} // namespace triada
