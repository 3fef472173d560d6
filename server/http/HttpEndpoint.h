#pragma once

#include "server/metrics/MetricsSnapshot.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace triada::server {

// /health, /ready and /metrics over HTTP on a port of their own, served on a thread of their
// own from the snapshots the server's loop publishes.
//   /health  200 while the server's loop turns (a snapshot came in the last 5 s), else 503
//   /ready   200 while the server takes players (listening, its directory reachable), else 503
//   /metrics the Prometheus text of the last snapshot
class HttpEndpoint {
public:
    // Throws std::runtime_error when the port cannot be bound; port 0 picks a free one.
    HttpEndpoint(const std::string& host, uint16_t port);
    ~HttpEndpoint();
    HttpEndpoint(const HttpEndpoint&) = delete;
    HttpEndpoint& operator=(const HttpEndpoint&) = delete;

    uint16_t port() const { return port_; }
    void publish(MetricsSnapshot snapshot);
    void setReady(bool ready) { ready_ = ready; }

private:
    bool alive() const;

    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    uint16_t port_ = 0;
    std::atomic<bool> ready_{false};
    mutable std::mutex mutex_;
    MetricsSnapshot last_;
    std::chrono::steady_clock::time_point lastAt_{};
};

} // namespace triada::server
