#pragma once

namespace triada::server {

// The most a hit may claim, and how many hits a second one attacker may send.
struct HitLimits {
    int strongest = 0;
    double perSecond = 0;
    double burst = 0;

    // The arena heroes' own limits.
    static HitLimits arena();
};

} // namespace triada::server
