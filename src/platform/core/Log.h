#pragma once

#include <functional>
#include <string>

namespace triada {

enum class LogLevel { Debug, Info, Warning, Error };

// The debug log. Lines go to stderr unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void debug(const std::string& msg) { write(LogLevel::Debug, msg); }
    static void info(const std::string& msg) { write(LogLevel::Info, msg); }
    static void warning(const std::string& msg) { write(LogLevel::Warning, msg); }
    static void error(const std::string& msg) { write(LogLevel::Error, msg); }
    static void write(LogLevel level, const std::string& msg);
    static void setSink(Sink sink);
    static void setQuiet(bool quiet);
};

} // namespace triada
