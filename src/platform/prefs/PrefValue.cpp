/*
 * Turns types and values into text; strings pass through unchanged, while numbers go through
 * std::to_chars, which ignores the locale.
 */
#include "platform/prefs/PrefValue.h"

#include <charconv>

namespace triada {

const char* typeName(PrefType type) {
    switch (type) {
    case PrefType::Int:
        return "int";
    case PrefType::Float:
        return "float";
    case PrefType::String:
        return "string";
    }
    return "unknown";
}

std::string formatValue(const PrefValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    char buf[64];
    std::to_chars_result r = std::holds_alternative<float>(value)
                                 ? std::to_chars(buf, buf + sizeof buf, std::get<float>(value))
                                 : std::to_chars(buf, buf + sizeof buf, std::get<std::int32_t>(value));
    // to_chars writes no terminating zero, so r.ptr marks the end: 42 gives two characters.
    return std::string(buf, r.ptr);
}

} // namespace triada
