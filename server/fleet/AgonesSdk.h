#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Client;
}

namespace triada::server {

// The Agones SDK sidecar's HTTP interface on localhost: the fleet manager starts sending
// players once the server says it is ready, restarts it when its health pings stop, keeps it
// through a scale-down while it is allocated, and removes it after it says it shuts down.
// Spoken on a thread of its own, so a sidecar that is late, slow or hangs never holds up the
// rooms: "ready" is said again each second until the sidecar answers it.
class AgonesSdk {
public:
    explicit AgonesSdk(uint16_t port);
    ~AgonesSdk();
    AgonesSdk(const AgonesSdk&) = delete;
    AgonesSdk& operator=(const AgonesSdk&) = delete;

    // Active players on this server: with some it asks to be allocated, once empty to be
    // ready (back in the fleet's pool) again.
    void setPlayers(int players) { players_.store(players, std::memory_order_relaxed); }
    // Says goodbye to the sidecar and stops the thread (each call bounded by the timeouts).
    void shutdown();
    // The address and first port players reach this game server on, from the sidecar's
    // GameServer record; false when it cannot be read or is not scheduled yet. Blocking: for
    // the server's start only.
    bool publicAddress(std::string& host, uint16_t& port);

private:
    void work();
    bool post(const std::string& path);
    void waitFor(double seconds);

    uint16_t port_;
    std::unique_ptr<httplib::Client> http_;   // the thread's own
    bool failedBefore_ = false;
    std::atomic<int> players_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace triada::server
