#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <variant>

namespace triada {

// One stored value. The alternative's index is also the type code written to disk,
// so the order here is part of the file format.
using PrefValue = std::variant<std::int32_t, float, std::string>;

enum class PrefType : int { Int = 0, Float = 1, String = 2 };

inline PrefType typeOf(const PrefValue& value) {
    return static_cast<PrefType>(value.index());
}

const char* typeName(PrefType type);

// Equality as the store sees it: floats compare by bit pattern, so a NaN written every
// frame is "unchanged" and 0.0 / -0.0 are distinct values.
// Inline: it runs for every write of every frame.
inline bool sameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*std::get_if<float>(&b));
    if (const auto* ia = std::get_if<std::int32_t>(&a)) return *ia == *std::get_if<std::int32_t>(&b);
    return *std::get_if<std::string>(&a) == *std::get_if<std::string>(&b);
}

// Text form used by tools and messages; floats print with enough digits to round-trip.
std::string formatValue(const PrefValue& value);

} // namespace triada
