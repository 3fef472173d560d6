/*
 * Copies a format into a new string, swapping slots for the number in one left-to-right pass.
 */
#include "shared/ProgressText.h"

namespace triada {

std::string progressText(std::string_view format, int value) {
    constexpr std::string_view slot = "{0}";
    const std::string number = std::to_string(value);
    std::string out;
    out.reserve(format.size() + number.size());
    size_t from = 0;
    for (size_t at = format.find(slot); at != std::string_view::npos; at = format.find(slot, from)) {
        out.append(format.substr(from, at - from));
        out.append(number);
        from = at + slot.size();
    }
    // With no slot found, from is still 0 and the whole format is copied.
    out.append(format.substr(from));
    return out;
}

} // namespace triada
