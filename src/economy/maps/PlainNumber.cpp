/*
 * Turns a float into the shortest fixed-notation text that reads back as the same value.
 */
#include "economy/maps/PlainNumber.h"

#include <charconv>

namespace triada {

std::string plainNumber(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

} // namespace triada
