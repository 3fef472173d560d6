#pragma once

#include <string>

namespace triada {

// A float as the game shows stored values: plain decimals, no fraction when whole ("120",
// "37.5"), never an exponent.
std::string plainNumber(float v);

} // namespace triada
