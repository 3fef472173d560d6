/*
 * Checks JSON nesting with a plain byte scan and prints values briefly for messages. Both summary
 * overloads share one template, which appends to a single string whose length limits how far the
 * recursion goes on. checkDepth judges nesting only and leaves other syntax errors to the parser.
 */
#include "platform/core/JsonText.h"

namespace triada {

namespace {
constexpr size_t kSummaryChars = 80;
constexpr int kSummaryDepth = 3;
constexpr size_t kSummaryItems = 8;

template <class J> void summarise(const J& v, int depth, std::string& out) {
    if (out.size() > kSummaryChars) return;
    if (!v.is_structured()) {
        std::string s = v.dump();
        out += s.size() > 40 ? s.substr(0, 37) + "..." : s;
        return;
    }
    const bool object = v.is_object();
    out += object ? '{' : '[';
    // [[[[1]]]] comes out as [[[[...]]]], while an empty list at this depth still prints as [].
    if (depth >= kSummaryDepth && !v.empty()) {
        out += "...";
    } else {
        size_t n = 0;
        for (auto it = v.begin(); it != v.end(); ++it, ++n) {
            if (n == kSummaryItems || out.size() > kSummaryChars) {
                out += ",...";
                break;
            }
            if (n) out += ',';
            if (object) out += nlohmann::json(it.key()).dump() + ':';
            summarise(*it, depth + 1, out);
        }
    }
    out += object ? '}' : ']';
}

template <class J> std::string summaryOf(const J& v) {
    std::string out;
    summarise(v, 0, out);
    // A long key can overshoot the checks made while appending, so the text is cut here: 100
    // characters pass whole, 101 become 83.
    if (out.size() > kSummaryChars + 20) out = out.substr(0, kSummaryChars) + "...";
    return out;
}
} // namespace

void JsonText::checkDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // The escaped character is skipped, so \" inside a string does not end it.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 64 open levels pass and the 65th throws.
            if (++depth > kMaxDepth)
                throw TooDeep("lists and objects nested more than " + std::to_string(kMaxDepth) +
                              " deep (at byte " + std::to_string(i) + ")");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

std::string JsonText::summary(const nlohmann::json& value) {
    return summaryOf(value);
}
std::string JsonText::summary(const nlohmann::ordered_json& value) {
    return summaryOf(value);
}

} // namespace triada
