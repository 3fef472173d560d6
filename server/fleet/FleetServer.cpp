/*
 * Builds the server's parts from the options and drives them from one loop. Each `pump` serves the
 * transports first, then runs the directory's answers and whatever periodic work has come due.
 * Room state is read here on the loop's thread and handed to the HTTP, directory and Agones
 * threads as plain values. `run` repeats this until told to stop, then winds the parts down in a
 * fixed order.
 */
#include "server/fleet/FleetServer.h"

#include "server/ServerLog.h"
#include "server/directory/DirectoryWorker.h"
#include "server/fleet/AgonesSdk.h"
#include "server/http/HttpEndpoint.h"
#include "server/ws/WsServer.h"

#include <chrono>

namespace triada::server {

namespace {
double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

FleetServer::FleetServer(const ServerOptions& so, const FleetOptions& fo)
    : enet_(std::make_unique<EnetServer>(so.host, so.port, so.rules)) {
    enet_->setReceiveBuffer(so.receiveBuffer);
    ServerLog::info("listening on " + so.host + ":" + std::to_string(enet_->port()) + " (UDP), game version " +
                    so.rules.version);
    if (so.wsPort) {
        // Both transports work on the same room logic and guard, so their players share one set of
        // rooms. The ENet socket is handed over so that the WebSocket poll also wakes for UDP
        // traffic.
        ws_ = std::make_unique<WsServer>(so.host, *so.wsPort, so.rules, enet_->logic(), enet_->guard());
        ws_->wakeOn(enet_->socketHandle());
        enet_->router().attach(*ws_);
        ServerLog::info("listening on " + so.host + ":" + std::to_string(ws_->port()) + " (WebSocket)");
    }
    // Created before the directory, which may need the sidecar's answer for the address it
    // advertises.
    if (fo.agonesPort) agones_ = std::make_unique<AgonesSdk>(*fo.agonesPort);
    if (fo.directory) {
        std::string host = !fo.advertise.empty() ? fo.advertise : so.host == "0.0.0.0" ? "127.0.0.1" : so.host;
        uint16_t port = enet_->port();
        // Under Agones players come through the node's address and a port the fleet manager picked.
        if (agones_ && fo.advertise.empty() && !agones_->publicAddress(host, port))
            ServerLog::warning("the Agones SDK does not tell this server's address; redirects name " + host);
        directory_ = std::make_unique<DirectoryWorker>(std::make_unique<RedisDirectory>(
            fo.directory->host, fo.directory->port, host, port, fo.directoryTtl));
        enet_->logic().setDirectory(directory_.get());
        const RedisDirectory& d = directory_->directory();
        ServerLog::info("room directory redis://" + d.redisAddress() + ", this server is " + d.id() + " at " + host +
                        ":" + std::to_string(port));
    }
    if (fo.httpPort) {
        http_ = std::make_unique<HttpEndpoint>(fo.httpHost, *fo.httpPort);
        ServerLog::info("health and metrics on http://" + fo.httpHost + ":" + std::to_string(http_->port()));
    }
}

FleetServer::~FleetServer() {
    // The router was given a reference to `ws_`, so it has to let go before the members are
    // destroyed.
    if (ws_) enet_->router().detach();
}

uint16_t FleetServer::httpPort() const {
    return http_ ? http_->port() : 0;
}

std::vector<RoomSeats> FleetServer::seats() const {
    std::vector<RoomSeats> out;
    // A room that is not open is still listed, with 0 free places, so that the heartbeat renews
    // its name too. An open room for 4 with 3 members counts 1.
    for (const auto& [name, room] : enet_->logic().rooms())
        out.push_back({name, room.open() ? room.maxPlayers - static_cast<int>(room.members.size()) : 0});
    return out;
}

int FleetServer::players() const {
    int players = 0;
    for (const auto& [name, room] : enet_->logic().rooms()) players += room.activeCount();
    return players;
}

void FleetServer::pump(int timeoutMs) {
    if (ws_) {
        // One wait for both sockets, then each transport takes what is there.
        ws_->poll(timeoutMs);
        // The poll above has already done the waiting.
        enet_->pump(0);
    } else {
        // ENet's own wait comes first in the next pump, after it has sent what this one left.
        enet_->pump(timeoutMs, false);
    }
    double now = seconds();
    if (directory_) {
        directory_->deliver(now);
        if (now >= nextHeartbeat_) {
            directory_->heartbeat(seats(), players());
            // Three beats fit into one ttl: with 3 s one is due each second, so a single late beat
            // does not let the entries expire.
            nextHeartbeat_ = now + directory_->directory().ttl() / 3.0;
        }
    }
    if (http_ && now >= nextSnapshot_) {
        MetricsSnapshot m = MetricsSnapshot::of(*enet_);
        if (ws_) m.addTransport("websocket", ws_->connectionCount(), ws_->meter(), ws_->staleStatesLeftOut());
        if (directory_) {
            FleetTotals f = directory_->fleet();
            m.fleet = MetricsSnapshot::Fleet{f.servers, f.players, f.rooms, directory_->reachable()};
        }
        // A server without a directory has nothing to wait for and is ready from its first
        // snapshot.
        http_->setReady(!directory_ || directory_->reachable());
        http_->publish(std::move(m));
        nextSnapshot_ = now + 0.5;
    }
    if (agones_ && now >= nextAgones_) {
        agones_->setPlayers(players());
        nextAgones_ = now + 0.5;
    }
}

void FleetServer::run(const std::atomic<bool>& stop) {
    while (!stop.load()) pump(5);
    // /ready turns to 503 first, while the rest is still winding down. The directory is left
    // before the transports close, so that other servers can stop finding these rooms before the
    // connections end. Agones hears of it last, after both transports have shut down.
    if (http_) http_->setReady(false);
    if (directory_) directory_->withdraw(seats());
    if (ws_) ws_->shutdown();
    enet_->shutdown();
    if (agones_) agones_->shutdown();
}

} // namespace triada::server
