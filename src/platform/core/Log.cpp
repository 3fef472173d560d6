/*
 * Hands each message to the installed sink, or prints it to stderr when there is none. The sink
 * and the quiet flag are function-local statics, so they are ready on first use, even during
 * static initialisation.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace triada {

namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
bool& quiet() {
    static bool q = false;
    return q;
}
const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

void Log::write(LogLevel level, const std::string& msg) {
    // Tested before the quiet flag, so a sink also receives the lines that quiet mode drops.
    if (sink()) {
        sink()(level, msg);
        return;
    }
    if (quiet() && level < LogLevel::Warning) return;
    std::fprintf(stderr, "[%s] %s\n", levelName(level), msg.c_str());
}

void Log::setSink(Sink s) { sink() = std::move(s); }
void Log::setQuiet(bool q) { quiet() = q; }

} // namespace triada
