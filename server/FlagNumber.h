#pragma once

#include <stdexcept>
#include <string>

namespace triada::server {

// A command-line number from `lo` to `hi`; throws std::invalid_argument naming the flag.
inline double flagNumber(const std::string& flag, const std::string& v, double lo, double hi) {
    size_t used = 0;
    double d = 0;
    try {
        d = std::stod(v, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != v.size() || d < lo || d > hi)
        throw std::invalid_argument(flag + ": '" + v + "' is not a number from " + std::to_string(lo) + " to " +
                                    std::to_string(hi));
    return d;
}

} // namespace triada::server
