/*
 * Checks data from outside before the program uses it: whole messages through open, and text one
 * character at a time through utf8Char. Both name functions walk a string with that decoder and
 * the two character tests, but cleanNickname drops what it dislikes while validName refuses the
 * whole string. Nothing here keeps state between calls.
 */
#include "platform/net/protocol/Wire.h"

namespace triada::wire {

const Envelope* open(const uint8_t* data, size_t size) {
    if (!data || size == 0 || size > kMaxMessageBytes) return nullptr;
    flatbuffers::Verifier verifier(data, size, /*max_depth=*/16, /*max_tables=*/256);
    if (!VerifyEnvelopeBuffer(verifier)) return nullptr;
    // The envelope is read in place, so the returned pointer is good only while the caller's bytes
    // live.
    const Envelope* env = GetEnvelope(data);
    if (env->body_type() == Body::NONE || !env->body()) return nullptr;
    return env;
}

size_t utf8Char(std::string_view s, size_t i, uint32_t& cp) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Checked before the loop so that a sequence cut off by the end of the string is never read
    // past it; i itself must already be inside s.
    if (n == 0 || i + n > s.size()) return 0;
    cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < n; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 0x2) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // Overlong forms are refused by the least value for each length: C0 AF decodes to 0x2F, below
    // 0x80, so a slash can't slip past validName in two bytes.
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

bool isControlChar(uint32_t cp) {
    return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

bool isDirectionChar(uint32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

std::string cleanNickname(std::string_view raw) {
    std::vector<std::string> chars;
    for (size_t i = 0; i < raw.size();) {
        uint32_t cp = 0;
        size_t n = utf8Char(raw, i, cp);
        if (n == 0) {
            // Only one byte is skipped, so a good character right after a broken lead byte is
            // still found.
            ++i;
            continue;
        }
        if (!isControlChar(cp) && !isDirectionChar(cp)) chars.emplace_back(raw.substr(i, n));
        i += n;
    }
    size_t first = 0, last = chars.size();
    while (first < last && chars[first] == " ") ++first;
    while (last > first && chars[last - 1] == " ") --last;
    std::string out;
    // Counts whole characters, not bytes, so the cut never splits a UTF-8 sequence.
    for (size_t i = first; i < last && i - first < kMaxNicknameChars; ++i) out += chars[i];
    // Cutting at 16 may leave a space at the end.
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool validName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (size_t i = 0; i < name.size();) {
        uint32_t cp = 0;
        size_t n = utf8Char(name, i, cp);
        if (n == 0 || isControlChar(cp) || isDirectionChar(cp) || cp == '/' || cp == '\\') return false;
        i += n;
    }
    return true;
}

} // namespace triada::wire
