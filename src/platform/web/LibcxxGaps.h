#pragma once

// Debian's Emscripten comes with an older libc++ (13) that lacks std::bit_cast and the
// floating-point std::to_chars. The browser build includes this header before every source
// (cmake/Web.cmake); the desktop build never sees it. The forms here give the same text as the
// standard ones: the shortest that reads back to the same value.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

namespace web_gaps {
// printf with growing precision until the text reads back as the same value.
template <class F>
inline to_chars_result shortest(char* first, char* last, F value, const char* format, int from, int to) {
    char buf[400];
    int n = 0;
    for (int precision = from; precision <= to; ++precision) {
        n = std::snprintf(buf, sizeof buf, format, precision, static_cast<double>(value));
        F back = static_cast<F>(std::strtod(buf, nullptr));
        if (back == value || value != value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    std::memcpy(first, buf, size_t(n));
    return {first + n, errc{}};
}
} // namespace web_gaps

inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_gaps::shortest(first, last, value, "%.*g", 1, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_gaps::shortest(first, last, value, "%.*g", 1, 17);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return format == chars_format::fixed ? web_gaps::shortest(first, last, value, "%.*f", 0, 60)
                                         : to_chars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return format == chars_format::fixed ? web_gaps::shortest(first, last, value, "%.*f", 0, 340)
                                         : to_chars(first, last, value);
}

} // namespace std
#endif
