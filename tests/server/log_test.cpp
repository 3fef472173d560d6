/*
 * Passes raw names to ServerLog::quoted and compares the result: plain Latin and Cyrillic text
 * stays readable, while control and direction-changing characters, undecodable bytes, quotes and
 * backslashes come out as escapes.
 */
#include "server/ServerLog.h"

#include <gtest/gtest.h>

namespace triada::server {
namespace {

TEST(ServerLog, NamesFromTheNetworkAreLoggedEscaped) {
    struct Case {
        const char* raw;
        const char* shown;
    } cases[] = {
        {"Arcades 1", "'Arcades 1'"},
        {"Арена", "'Арена'"},
        {"evil\u202Etxt", "'evil\\u{202E}txt'"},
        {"a\nb\x1b[31m", "'a\\u{000A}b\\u{001B}[31m'"},
        {"\xff\xc3", "'\\xFF\\xC3'"},
        {"it's\\", "'it\\'s\\\\'"},
        {"", "''"},
    };
    for (const Case& c : cases) EXPECT_EQ(ServerLog::quoted(c.raw), c.shown) << c.raw;
}

} // namespace
} // namespace triada::server
