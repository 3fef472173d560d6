#pragma once

#include <cstddef>
#include <string>

namespace triada {

// A numbered series of save keys of one type, named the way the stores have always named it:
// member 0 is `first`, member 1 is stem + suffix and member n is stem, n - 1 and suffix
// ("score", "StartScore", "StartScore1" ...). The first `count` members are stored; the names
// of later members are scene field names only.
template <class T> struct SaveKeySeries {
    const char* first;
    const char* stem;
    const char* suffix;
    std::size_t count;

    std::string name(std::size_t n) const {
        if (n == 0) return first;
        std::string s = stem;
        if (n > 1) s += std::to_string(n - 1);
        return s + suffix;
    }
};

} // namespace triada
