#pragma once

#include <cstdint>

namespace triada {

// How long one draw may spend making textures. Past the deadline new ones are refused (the
// drawer leaves them out) and counted, so that a window can keep the frame it showed last
// rather than show one with pieces missing; the next frames make the rest.
class CreationBudget {
public:
    // From now on, `seconds` of creating; refusals are counted from zero.
    void open(double seconds);
    // No limit any more (captures and offscreen draws are always whole).
    void close();
    // Whether a new texture may be made now; a refusal is counted.
    bool allows();
    int refused() const { return refused_; }

private:
    uint64_t deadline_ = 0; // performance-counter ticks; 0 while closed
    int refused_ = 0;
};

} // namespace triada
