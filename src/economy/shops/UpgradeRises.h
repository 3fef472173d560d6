#pragma once

#include <array>

namespace triada {

// Price rises of the ten-level rows (Kira's gun and every Fill row): after the purchase that
// reaches level k the price grows by [k - 1].
inline constexpr std::array<int, 10> kTenLevelRises = {20, 30, 40, 50, 60, 70, 80, 90, 100, 110};

} // namespace triada
