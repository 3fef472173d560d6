#pragma once

#include "server/ConnectionGuard.h"
#include "server/Outbox.h"
#include "server/OutboxRouter.h"
#include "server/RoomLogic.h"
#include "server/metrics/TrafficMeter.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace triada::server {

// The room server's transport: an ENet host on a UDP port feeding the room logic.
class EnetServer : public Outbox {
public:
    // Throws std::runtime_error when the port cannot be bound.
    // The connection table holds `rules.maxConnections`.
    EnetServer(const std::string& host, uint16_t port, RoomRules rules);
    ~EnetServer() override;
    EnetServer(const EnetServer&) = delete;
    EnetServer& operator=(const EnetServer&) = delete;

    uint16_t port() const { return port_; }
    // Handles what arrived, waiting at most `timeoutMs` for the first event. What it sends goes
    // out at its end unless `flush` is false: a loop that calls it again at once lets the next
    // call's service send it, which saves ENet a pass over the whole connection table.
    void pump(int timeoutMs, bool flush = true);
    // Serves until `stop` turns true, then says goodbye to every connection.
    void run(const std::atomic<bool>& stop);
    void shutdown();

    const RoomLogic& logic() const { return logic_; }
    RoomLogic& logic() { return logic_; }
    const TrafficMeter& meter() const { return meter_; }
    size_t connectionCount() const { return peers_.size(); }
    // Asks for a receive buffer of `bytes` on the UDP socket (past the system's cap when the
    // process may); returns the size the system gave, which it counts with its own overhead.
    int setReceiveBuffer(int bytes);
    int receiveBuffer() const;
    // Datagrams the system dropped on the UDP socket because its receive buffer was full.
    uint64_t kernelDrops() const;

    void send(ClientId to, const std::vector<uint8_t>& bytes, bool reliable) override;
    void close(ClientId who, const std::string& reason) override;
    void drop(ClientId who, const std::string& reason) override;
    void closeAndBackOff(ClientId who, const std::string& reason) override;
    const ConnectionGuard& guard() const { return *guard_; }
    ConnectionGuard& guard() { return *guard_; }
    // The logic's outbox: another transport attaches here to get its connections' replies.
    OutboxRouter& router() { return router_; }
    // The UDP socket, for a loop that waits on it together with other sockets.
    int socketHandle() const;

private:
    double now() const;
    ENetHost* host_ = nullptr;
    uint16_t port_ = 0;
    OutboxRouter router_{*this};
    RoomLogic logic_;
    std::map<ClientId, ENetPeer*> peers_;
    ClientId nextId_ = 1;
    double lastTick_ = 0;
    TrafficMeter meter_;
    std::unique_ptr<ConnectionGuard> guard_;
    // Connections not welcomed yet; the guard counts each address's welcomed ones.
    std::set<ClientId> unwelcomed_;
    void gone(ClientId id, uint32_t address);
    // Connections the logic let go while it ran, forgotten once it returns.
    std::vector<ClientId> dropped_;
};

} // namespace triada::server
