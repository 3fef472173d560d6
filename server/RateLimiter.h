#pragma once

#include <algorithm>

namespace triada::server {

// A token bucket: `rate` messages a second on average, bursts of up to `burst`.
class RateLimiter {
public:
    RateLimiter(double rate, double burst) : rate_(rate), burst_(burst), tokens_(burst) {}

    // True when a message arriving at `now` (seconds) is within the budget.
    bool allow(double now) {
        if (last_ >= 0) tokens_ = std::min(burst_, tokens_ + (now - last_) * rate_);
        last_ = now;
        if (tokens_ < 1) return false;
        tokens_ -= 1;
        return true;
    }

private:
    double rate_;
    double burst_;
    double tokens_;
    double last_ = -1;
};

} // namespace triada::server
