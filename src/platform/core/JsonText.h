#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace triada {

// JSON read from files a player or a level author can edit. Arrays and objects nested deeper
// than kMaxDepth are refused before nlohmann builds them: copying, comparing or printing such a
// value recurses once per level and a crafted file would overflow the stack.
class JsonText {
public:
    static constexpr int kMaxDepth = 64;

    struct TooDeep : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Throws TooDeep, or nlohmann's parse_error for text that is not JSON.
    template <class J = nlohmann::json> static J parse(std::string_view text) {
        checkDepth(text);
        return J::parse(text);
    }
    // Throws TooDeep naming the byte where the nesting went too deep.
    static void checkDepth(std::string_view text);

    // A short one-line picture of a value for an error message: a few elements of the first few
    // levels, never more than about 80 characters, however large or deep the value.
    static std::string summary(const nlohmann::json& value);
    static std::string summary(const nlohmann::ordered_json& value);
};

} // namespace triada
