#pragma once

#include "server/EnetServer.h"
#include "server/ServerOptions.h"
#include "server/fleet/FleetOptions.h"

#include <atomic>
#include <memory>
#include <vector>

namespace triada::server {

class AgonesSdk;
class HttpEndpoint;
class DirectoryWorker;
struct RoomSeats;

// triada-server as one member of a fleet: the room server, with the room directory, the HTTP
// endpoint and the fleet manager's SDK when their flags ask for them, driven by one loop; the
// directory and the SDK do their talking on threads of their own.
class FleetServer {
public:
    // Throws std::runtime_error when a port cannot be bound.
    FleetServer(const ServerOptions& server, const FleetOptions& fleet);
    ~FleetServer();

    EnetServer& server() { return *enet_; }
    uint16_t httpPort() const;
    // Serves until `stop` turns true, then leaves the directory and says goodbye to everyone.
    void run(const std::atomic<bool>& stop);
    // One turn of the loop: the transport, then whatever is due (snapshot, heartbeat, health).
    void pump(int timeoutMs);

private:
    std::vector<RoomSeats> seats() const;
    int players() const;

    std::unique_ptr<EnetServer> enet_;
    std::unique_ptr<DirectoryWorker> directory_;
    std::unique_ptr<HttpEndpoint> http_;
    std::unique_ptr<AgonesSdk> agones_;
    double nextSnapshot_ = 0;
    double nextHeartbeat_ = 0;
    double nextAgones_ = 0;
};

} // namespace triada::server
