/*
 * Puts log lines on stderr for callers on different threads. A line passes the level threshold
 * first, then the shared budget under one lock, and is stamped with UTC time and printed while
 * that lock is held. Lines over budget are counted, and the count is reported ahead of a later
 * line that gets through. The quoting helper shares no state with this.
 */
#include "server/ServerLog.h"

#include "platform/net/protocol/Wire.h"
#include "server/RateLimiter.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace triada::server {

namespace {
std::atomic<int> threshold{static_cast<int>(ServerLog::Level::Info)};
std::mutex lines;
RateLimiter budget(ServerLog::kLinesPerSecond, ServerLog::kBurst);
unsigned long long leftOut = 0;
// Far in the past, so the first note is not held back.
double lastNote = -1e9;

double seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

void ServerLog::setLevel(Level level) {
    threshold = static_cast<int>(level);
}

void ServerLog::write(Level level, const std::string& msg) {
    // Read before the lock, so a line below the threshold costs no waiting and no budget.
    if (static_cast<int>(level) < threshold) return;
    std::lock_guard<std::mutex> lock(lines);
    double now = seconds();
    if (!budget.allow(now)) {
        ++leftOut;
        return;
    }
    using namespace std::chrono;
    auto t = system_clock::now();
    std::time_t secs = system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &tm);
    static constexpr const char* kNames[] = {"debug", "info", "warning"};
    // At most one note a second of what was left out.
    if (leftOut > 0 && now - lastNote >= 1) {
        // The note takes nothing from the budget, and it waits for a line that passes: if logging
        // goes quiet after a burst, the count stays until then.
        lastNote = now;
        std::fprintf(stderr, "%sZ triada-server warning: %llu log lines left out (over %g a second)\n", stamp, leftOut,
                     kLinesPerSecond);
        leftOut = 0;
    }
    std::fprintf(stderr, "%sZ triada-server %s: %s\n", stamp, kNames[static_cast<int>(level)], msg.c_str());
}

std::string ServerLog::quoted(std::string_view name) {
    std::string out = "'";
    char buf[16];
    for (size_t i = 0; i < name.size();) {
        uint32_t cp = 0;
        size_t n = wire::utf8Char(name, i, cp);
        if (n == 0) {
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(name[i]));
            out += buf;
            ++i;
            continue;
        }
        if (wire::isControlChar(cp) || wire::isDirectionChar(cp)) {
            std::snprintf(buf, sizeof buf, "\\u{%04X}", cp);
            out += buf;
        } else if (cp == '\'' || cp == '\\') {
            out += '\\';
            out += static_cast<char>(cp);
        } else {
            out.append(name.substr(i, n));
        }
        i += n;
    }
    return out + "'";
}

} // namespace triada::server
