/*
 * Writes log lines to stderr, dropping those below a process-wide threshold that starts at Info
 * and is atomic, so it can change while other threads log.
 */
#include "server/ServerLog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace triada::server {

namespace {
std::atomic<int> threshold{static_cast<int>(ServerLog::Level::Info)};
}

void ServerLog::setLevel(Level level) {
    threshold = static_cast<int>(level);
}

void ServerLog::write(Level level, const std::string& msg) {
    if (static_cast<int>(level) < threshold) return;
    using namespace std::chrono;
    auto t = system_clock::now();
    std::time_t secs = system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &tm);
    // Indexed by the Level value, so the names must keep the order of the enum.
    static constexpr const char* kNames[] = {"debug", "info", "warning"};
    std::fprintf(stderr, "%sZ triada-server %s: %s\n", stamp, kNames[static_cast<int>(level)], msg.c_str());
}

} // namespace triada::server
