#pragma once

#include <cmath>

namespace triada::server {

// Counts the seconds in a row in which a connection had more messages refused by its rate limit
// than half the rate: a sender that keeps that up is flooding, not catching up after a stall.
class FloodWatch {
public:
    explicit FloodWatch(double rate) : limit_(static_cast<long>(rate / 2)) {}

    // Notes a refused message at `now`; returns the flooded seconds in a row up to this one.
    int refused(double now) {
        long s = static_cast<long>(std::floor(now));
        if (s != second_) {
            second_ = s;
            count_ = 0;
        }
        if (++count_ == limit_ + 1) {
            run_ = lastFlooded_ == s - 1 ? run_ + 1 : 1;
            lastFlooded_ = s;
        }
        return lastFlooded_ == s ? run_ : 0;
    }

private:
    long limit_;
    long second_ = -1;
    long count_ = 0;
    long lastFlooded_ = -10;
    int run_ = 0;
};

} // namespace triada::server
