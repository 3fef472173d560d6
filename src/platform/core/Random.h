#pragma once

#include <cstdint>
#include <random>

namespace triada {

// The game's uniform random source; seeded so that headless runs repeat exactly.
class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    // Ints in [min, maxExclusive); returns min when the range is empty.
    int range(int min, int maxExclusive);
    // Floats in [min, max].
    float range(float min, float max);
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};

} // namespace triada
