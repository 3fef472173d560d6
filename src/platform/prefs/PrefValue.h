#pragma once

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
bool sameValue(const PrefValue& a, const PrefValue& b);

// Text form used by tools and messages; floats print with enough digits to round-trip.
std::string formatValue(const PrefValue& value);

} // namespace triada
