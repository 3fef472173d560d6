/*
 * Speaks the Agones sidecar's HTTP interface from a background thread. The loop in `work` turns
 * the player count stored by `setPlayers` into ready and allocate posts, adds health pings, and
 * ends with a shutdown post once `stop_` is set. The mutex and condition variable guard that flag,
 * while the player count is atomic. `publicAddress` runs on the caller's thread and so opens a
 * client of its own instead of sharing `http_` with the loop.
 */
#include "server/fleet/AgonesSdk.h"

#include "server/ServerLog.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace triada::server {

namespace {
std::unique_ptr<httplib::Client> client(uint16_t port) {
    auto c = std::make_unique<httplib::Client>("127.0.0.1", port);
    c->set_connection_timeout(0, 200000);
    c->set_read_timeout(0, 200000);
    return c;
}

double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

AgonesSdk::AgonesSdk(uint16_t port) : port_(port), http_(client(port)), thread_([this] { work(); }) {}

AgonesSdk::~AgonesSdk() {
    shutdown();
}

// The flag is set under the mutex so that a thread about to sleep in `waitFor` cannot miss the
// wake-up. A second call, such as the destructor's after an explicit one, finds nothing left to
// join.
void AgonesSdk::shutdown() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void AgonesSdk::waitFor(double s) {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_for(lock, std::chrono::duration<double>(s), [this] { return stop_; });
}

void AgonesSdk::work() {
    bool readyHeard = false, allocated = false;
    double nextReady = 0, nextHealth = 0;
    auto stopping = [this] {
        std::lock_guard<std::mutex> lock(mutex_);
        return stop_;
    };
    while (!stopping()) {
        double now = seconds();
        bool hosting = players_.load(std::memory_order_relaxed) > 0;
        if (!readyHeard) {
            if (now >= nextReady) {
                readyHeard = post("/ready");
                nextReady = now + 1;
            }
        } else if (hosting != allocated && post(hosting ? "/allocate" : "/ready")) {
            // Changed only after the post succeeded, so a failed one is tried again on the next
            // turn, about 0.1 s later.
            allocated = hosting;
        }
        if (now >= nextHealth) {
            post("/health");
            nextHealth = now + 2;
        }
        waitFor(0.1);
    }
    post("/shutdown");
}

bool AgonesSdk::publicAddress(std::string& host, uint16_t& port) {
    auto res = client(port_)->Get("/gameserver");
    if (!res || res->status != 200) return false;
    // With exceptions turned off here, malformed JSON comes back as a discarded value.
    auto gs = nlohmann::json::parse(res->body, nullptr, false);
    if (gs.is_discarded()) return false;
    const auto& status = gs["status"];
    if (!status.is_object() || !status["address"].is_string() || !status["ports"].is_array() || status["ports"].empty())
        return false;
    const auto& first = status["ports"][0]["port"];
    if (!first.is_number_integer() || first.get<int>() <= 0 || first.get<int>() > 65535) return false;
    host = status["address"].get<std::string>();
    port = static_cast<uint16_t>(first.get<int>());
    return !host.empty();
}

// `failedBefore_` starts false, so a first success is silent and a first failure is logged.
bool AgonesSdk::post(const std::string& path) {
    auto res = http_->Post(path.c_str(), "{}", "application/json");
    bool ok = res && res->status == 200;
    // One line when the sidecar stops answering, one when it answers again.
    if (ok == failedBefore_)
        ServerLog::write(ok ? ServerLog::Level::Info : ServerLog::Level::Warning,
                         "Agones SDK " + path + (ok ? " answers again" : " does not answer"));
    failedBefore_ = !ok;
    return ok;
}

} // namespace triada::server
