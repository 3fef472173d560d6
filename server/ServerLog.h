#pragma once

#include <string>

namespace triada::server {

// The server's log: one line per connect, room change and refusal, to stderr with the UTC time.
class ServerLog {
public:
    enum class Level { Debug, Info, Warning };
    static void setLevel(Level level);
    static void debug(const std::string& msg) { write(Level::Debug, msg); }
    static void info(const std::string& msg) { write(Level::Info, msg); }
    static void warning(const std::string& msg) { write(Level::Warning, msg); }
    static void write(Level level, const std::string& msg);
};

} // namespace triada::server
