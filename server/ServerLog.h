#pragma once

#include <string>
#include <string_view>

namespace triada::server {

// The server's log: one line per connect, room change and refusal, to stderr with the UTC time.
// At most `kLinesPerSecond` lines a second on average (bursts of `kBurst`), so a churn of
// connections cannot fill the disk; once a second a line tells how many were left out.
class ServerLog {
public:
    static constexpr double kLinesPerSecond = 100;
    static constexpr double kBurst = 500;

    enum class Level { Debug, Info, Warning };
    static void setLevel(Level level);
    static void debug(const std::string& msg) { write(Level::Debug, msg); }
    static void info(const std::string& msg) { write(Level::Info, msg); }
    static void warning(const std::string& msg) { write(Level::Warning, msg); }
    static void write(Level level, const std::string& msg);

    // A name from the network as the log shows it, in single quotes: printable UTF-8 as it is,
    // anything else (control and direction characters, broken bytes, quotes, backslashes) escaped.
    static std::string quoted(std::string_view name);
};

} // namespace triada::server
