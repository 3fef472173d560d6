/*
 * Answers health, readiness and metrics requests from the last published snapshot, without
 * touching the server itself. The loop's thread calls publish(), which stores the figures and the
 * time together under a mutex. Request handlers copy or test them under the same mutex, so a
 * stalled loop shows up as an ageing timestamp.
 */
#include "server/http/HttpEndpoint.h"

#include "server/metrics/MetricsText.h"

#include <httplib.h>

#include <stdexcept>

namespace triada::server {

HttpEndpoint::HttpEndpoint(const std::string& host, uint16_t port) : http_(std::make_unique<httplib::Server>()) {
    http_->Get("/health", [this](const httplib::Request&, httplib::Response& res) {
        bool ok = alive();
        res.status = ok ? 200 : 503;
        res.set_content(ok ? "ok\n" : "the server loop has stalled\n", "text/plain");
    });
    http_->Get("/ready", [this](const httplib::Request&, httplib::Response& res) {
        bool ok = ready_ && alive();
        res.status = ok ? 200 : 503;
        res.set_content(ok ? "ready\n" : "not taking players\n", "text/plain");
    });
    http_->Get("/metrics", [this](const httplib::Request&, httplib::Response& res) {
        MetricsSnapshot m;
        {
            // The lock covers only the copy; rendering happens after it, so publish() does not
            // wait for text formatting.
            std::lock_guard<std::mutex> lock(mutex_);
            m = last_;
        }
        res.set_content(MetricsText::render(m), "text/plain; version=0.0.4; charset=utf-8");
    });
    // Binding happens in the constructor so that a failure throws to the caller; both branches
    // report failure as -1.
    int bound = port == 0 ? http_->bind_to_any_port(host.c_str()) : (http_->bind_to_port(host.c_str(), port) ? port : -1);
    if (bound <= 0)
        throw std::runtime_error("cannot listen for HTTP on " + host + ":" + std::to_string(port) + " (TCP)");
    port_ = static_cast<uint16_t>(bound);
    // Started last, when the handlers and port_ are in place.
    thread_ = std::thread([this] { http_->listen_after_bind(); });
}

HttpEndpoint::~HttpEndpoint() {
    // stop() lets the listening call return; the join then keeps the members alive until the
    // thread has finished with them.
    http_->stop();
    if (thread_.joinable()) thread_.join();
}

void HttpEndpoint::publish(MetricsSnapshot snapshot) {
    std::lock_guard<std::mutex> lock(mutex_);
    last_ = std::move(snapshot);
    lastAt_ = std::chrono::steady_clock::now();
}

// Takes mutex_ itself, so a caller must not hold it. The zero time point means nothing was
// published yet; after that, a snapshot 4 s old passes and one 5 s old fails.
bool HttpEndpoint::alive() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastAt_ != std::chrono::steady_clock::time_point{} &&
           std::chrono::steady_clock::now() - lastAt_ < std::chrono::seconds(5);
}

} // namespace triada::server
