/*
 * Carries the room logic over one ENet host. Each pump hands connects, messages and disconnects to
 * the logic under a ClientId, runs the timed work, reports dropped clients and sends what is
 * queued. The id lives both in peer->data, to go from an event to a client, and in peers_, to go
 * from a client to its peer; send, close and drop ignore an id that has left peers_. Nothing here
 * takes a lock, so pumping and sending belong on one thread.
 */
#include "server/EnetServer.h"

#include "platform/net/protocol/EnetPacker.h"
#include "platform/net/protocol/Wire.h"
#include "server/ServerLog.h"

#include <enet/enet.h>

#include <linux/sock_diag.h>
#include <sys/socket.h>

#include <chrono>
#include <utility>
#include <stdexcept>

namespace triada::server {

namespace {
struct EnetLibrary {
    EnetLibrary() {
        if (enet_initialize() != 0) throw std::runtime_error("cannot start ENet");
    }
    ~EnetLibrary() { enet_deinitialize(); }
};

// The static starts ENet with the first server and stops it at process exit. If the start throws,
// the next server tries again.
void ensureEnet() {
    static EnetLibrary lib;
}

constexpr enet_uint32 kPingIntervalMs = 2000;

// The id is stored in the pointer itself, so there is nothing to free; null marks a peer without a
// client.
ClientId idOf(ENetPeer* peer) {
    return static_cast<ClientId>(reinterpret_cast<uintptr_t>(peer->data));
}
} // namespace

EnetServer::EnetServer(const std::string& host, uint16_t port, RoomRules rules) : logic_(router_, rules) {
    ensureEnet();
    ENetAddress address{};
    // A numeric address is tried first, which needs no name lookup.
    if (enet_address_set_host_ip(&address, host.c_str()) != 0 && enet_address_set_host(&address, host.c_str()) != 0)
        throw std::runtime_error("cannot resolve the listen address '" + host + "'");
    address.port = port;
    // The two zeros leave the bandwidth unlimited both ways.
    host_ = enet_host_create(&address, static_cast<size_t>(rules.maxConnections), wire::kChannels, 0, 0);
    if (!host_) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + " (UDP)");
    wire::EnetPacker::attach(host_);
    guard_ = std::make_unique<ConnectionGuard>(host_, rules.connectionsPerAddress, rules.helloWithin,
                                               [this] { logic_.refusedSize(); });
    // Port 0 lets the system pick a free one; ask the socket which.
    ENetAddress bound{};
    port_ = enet_socket_get_address(host_->socket, &bound) == 0 ? bound.port : port;
    lastTick_ = now();
}

EnetServer::~EnetServer() {
    if (host_) enet_host_destroy(host_);
}

int EnetServer::socketHandle() const {
    return static_cast<int>(host_->socket);
}

// A steady clock, so setting the system time cannot stretch or cut a timeout.
double EnetServer::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void EnetServer::pump(int timeoutMs, bool flush) {
    ENetEvent ev;
    // Only this call reads the socket and may wait; the check at the end of the loop just takes
    // events already queued.
    int got = guard_->watching([&] { return enet_host_service(host_, &ev, static_cast<enet_uint32>(timeoutMs)); });
    while (got > 0) {
        double t = now();
        switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            ClientId id = nextId_++;
            ev.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
            peers_[id] = ev.peer;
            // A client gone silent is let go within about 8 s rather than ENet's 30, so its room
            // shows it inactive while it can still come back.
            enet_peer_timeout(ev.peer, 8, 4000, 8000);
            // Pings go out only on a quiet link; every 2 s rather than ENet's 0.5 keeps a
            // player's stream lean and still finds a dead one within the timeout.
            enet_peer_ping_interval(ev.peer, kPingIntervalMs);
            // ENet thins out unreliable packets when round trips grow (a busy client): the
            // streams are a few hundred bytes a second, so every state goes (both ways: the
            // setting reaches the client too).
            enet_peer_throttle_configure(ev.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
            logic_.connected(id, t);
            // Stays here until the logic welcomes it, so gone() can tell whether the guard ever
            // counted this connection.
            unwelcomed_.insert(id);
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE:
            if (ev.peer->data) {
                meter_.received(ev.packet->dataLength);
                ClientId id = idOf(ev.peer);
                logic_.receive(id, ev.packet->data, ev.packet->dataLength, t);
                // Leaving the set makes the guard count a connection once, however many messages
                // follow.
                if (unwelcomed_.count(id) && logic_.welcomed(id)) {
                    unwelcomed_.erase(id);
                    guard_->welcomed(ev.peer->address.host);
                }
            }
            // ENet hands the packet over with the event, so it is freed even when no client took
            // it.
            enet_packet_destroy(ev.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            if (ev.peer->data) {
                ClientId id = idOf(ev.peer);
                // The id leaves peers_ first, so anything sent to it while the logic handles the
                // disconnect goes nowhere.
                peers_.erase(id);
                gone(id, ev.peer->address.host);
                logic_.disconnected(id, t);
                // ENet reuses peer slots; a stale id must not pass to the next connection.
                ev.peer->data = nullptr;
            }
            break;
        default:
            break;
        }
        got = guard_->watching([&] { return enet_host_check_events(host_, &ev); });
    }
    double t = now();
    if (t - lastTick_ >= 0.25) {
        logic_.tick(t);
        // A half-open connect is first noticed at one tick and let go at a later one, so it can
        // outlast its limit by about half a second.
        guard_->reapHalfOpen(t);
        lastTick_ = t;
    }
    // The list is emptied before the calls, so a drop made during one of them waits for the next
    // pump instead of changing the list being walked.
    for (ClientId id : std::exchange(dropped_, {})) logic_.disconnected(id, t);
    logic_.flushBundles(t);
    // Without the flush, queued packets wait for ENet's next service call.
    if (flush) enet_host_flush(host_);
    std::vector<double> relayed = logic_.takeRelayed();
    if (!relayed.empty()) {
        double flushed = now();
        // In seconds: 10.000 in the list and a flush done at 10.004 give 0.004.
        for (double arrived : relayed) meter_.relayed(flushed - arrived);
    }
}

// A quiet pump waits at most 5 ms, which bounds how late the stop is noticed.
void EnetServer::run(const std::atomic<bool>& stop) {
    while (!stop.load()) pump(5);
    shutdown();
}

void EnetServer::shutdown() {
    if (!host_) return;
    // Unlike close(), this discards what is still queued for the peer.
    for (auto& [id, peer] : peers_) enet_peer_disconnect(peer, wire::kClosedByServer);
    // Give the goodbyes a moment to go out and be acknowledged.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    ENetEvent ev;
    while (!peers_.empty() && std::chrono::steady_clock::now() < until) {
        if (enet_host_service(host_, &ev, 10) <= 0) continue;
        if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
        if (ev.type == ENET_EVENT_TYPE_DISCONNECT && ev.peer->data) {
            ClientId id = idOf(ev.peer);
            peers_.erase(id);
            logic_.disconnected(id, now());
        }
    }
    peers_.clear();
    ServerLog::info("stopped");
}

int EnetServer::setReceiveBuffer(int bytes) {
    // SO_RCVBUF stops at net.core.rmem_max; a process with CAP_NET_ADMIN may go past it.
    setsockopt(host_->socket, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    // Linux reports double the size it set: 4000000 asked under a limit of 212992 reads back as
    // 425984, so the forced call is tried.
    if (receiveBuffer() < bytes) setsockopt(host_->socket, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes);
    int got = receiveBuffer();
    if (got < bytes)
        ServerLog::warning("the UDP receive buffer is " + std::to_string(got) + " bytes, not the " +
                           std::to_string(bytes) + " asked for (raise net.core.rmem_max)");
    return got;
}

int EnetServer::receiveBuffer() const {
    int size = 0;
    socklen_t len = sizeof size;
    return getsockopt(host_->socket, SOL_SOCKET, SO_RCVBUF, &size, &len) == 0 ? size : 0;
}

uint64_t EnetServer::kernelDrops() const {
    uint32_t info[SK_MEMINFO_VARS] = {};
    socklen_t len = sizeof info;
    // A kernel may fill in fewer values than asked for. The drop count has index 8, so more than
    // 32 bytes must have come back.
    if (getsockopt(host_->socket, SOL_SOCKET, SO_MEMINFO, info, &len) != 0 || len <= SK_MEMINFO_DROPS * sizeof info[0])
        return 0;
    return info[SK_MEMINFO_DROPS];
}

void EnetServer::send(ClientId to, const std::vector<uint8_t>& bytes, bool reliable) {
    auto it = peers_.find(to);
    if (it == peers_.end()) return;
    meter_.sent(bytes.size());
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // States and control messages use separate channels, so resending a lost reliable message does
    // not hold up states. ENet owns the packet only when the send succeeds.
    if (enet_peer_send(it->second, reliable ? wire::kControlChannel : wire::kStateChannel, packet) != 0)
        enet_packet_destroy(packet);
}

// Queued packets still go out first. The peer stays in peers_ until its disconnect event, which
// does the bookkeeping.
void EnetServer::close(ClientId who, const std::string&) {
    auto it = peers_.find(who);
    if (it != peers_.end()) enet_peer_disconnect_later(it->second, wire::kClosedByServer);
}

// An immediate disconnect raises no event on this side, so the work of pump's disconnect case is
// done here, except that the logic is told later, from pump.
void EnetServer::drop(ClientId who, const std::string&) {
    auto it = peers_.find(who);
    if (it == peers_.end()) return;
    it->second->data = nullptr;
    guard_->letGo(it->second->address.host, now());
    gone(who, it->second->address.host);
    enet_peer_disconnect_now(it->second, 0);
    peers_.erase(it);
    dropped_.push_back(who);
}

// An id no longer in the unwelcomed set was counted by the guard, so that count goes down. Call it
// once per connection, or another one of the same address loses its place in the count.
void EnetServer::gone(ClientId id, uint32_t address) {
    if (unwelcomed_.erase(id) == 0) guard_->welcomedGone(address);
}

void EnetServer::closeAndBackOff(ClientId who, const std::string& reason) {
    auto it = peers_.find(who);
    if (it == peers_.end()) return;
    // Only new connects of the address are refused; this connection still closes in the ordinary
    // way.
    guard_->backOff(it->second->address.host, now());
    close(who, reason);
}

} // namespace triada::server
