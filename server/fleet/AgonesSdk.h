#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace httplib {
class Client;
}

namespace triada::server {

// The Agones SDK sidecar's HTTP interface on localhost: the fleet manager starts sending
// players once the server says it is ready, restarts it when its health pings stop, and
// removes it after it says it shuts down.
class AgonesSdk {
public:
    explicit AgonesSdk(uint16_t port);
    ~AgonesSdk();

    bool ready() { return post("/ready"); }
    bool health() { return post("/health"); }
    bool shutdown() { return post("/shutdown"); }
    // The address and first port players reach this game server on, from the sidecar's
    // GameServer record; false when it cannot be read or is not scheduled yet.
    bool publicAddress(std::string& host, uint16_t& port);

private:
    bool post(const std::string& path);
    std::unique_ptr<httplib::Client> http_;
    bool failedBefore_ = false;
};

} // namespace triada::server
