/*
 * Carries room traffic over one ENet host with a single outgoing peer. A successful start only
 * begins the connection: open_ turns true when service meets ENet's connect event, and send and
 * close do nothing before that. The service and flush calls use host_ unchecked, so they need a
 * start that succeeded, while the counters and waitHandle also answer without a host.
 */
#include "platform/net/EnetLink.h"

#include "platform/net/protocol/EnetPacker.h"
#include "platform/net/protocol/Wire.h"

#include <enet/enet.h>

#include <cstdlib>
#include <mutex>

namespace triada {

using namespace triada::wire;

namespace {
void ensureEnet() {
    static std::once_flag once;
    // ENet's set-up is global to the process, so it runs once however many links start, and the
    // tear-down is registered only if it worked.
    std::call_once(once, [] {
        if (enet_initialize() == 0) std::atexit(enet_deinitialize);
    });
}
} // namespace

EnetLink::~EnetLink() {
    if (host_) enet_host_destroy(host_);
}

bool EnetLink::start(const std::string& host, uint16_t port) {
    ensureEnet();
    ENetAddress local{};
    if (!localHost_.empty() && enet_address_set_host_ip(&local, localHost_.c_str()) != 0) return false;
    host_ = enet_host_create(localHost_.empty() ? nullptr : &local, 1, kChannels, 0, 0);
    if (!host_) return false;
    EnetPacker::attach(host_);
    host_->maximumPacketSize = kMaxPacketBytes;
    host_->maximumWaitingData = kMaxWaitingBytes;
    ENetAddress address{};
    // The numeric form is tried first, so a name lookup, which can block, is needed only when host
    // is not an IP address.
    if (enet_address_set_host_ip(&address, host.c_str()) != 0 && enet_address_set_host(&address, host.c_str()) != 0)
        return false;
    address.port = port;
    peer_ = enet_host_connect(host_, &address, kChannels, 0);
    if (!peer_) return false;
    // A server that does not answer is given up after about 3 s rather than ENet's 30.
    enet_peer_timeout(peer_, 0, 2000, 3000);
    // The server pings every 2 s and streams bundles in a room, so its silence tells that it is
    // gone (the room client watches it); this end's own pings would cost a datagram and its answer each.
    enet_peer_ping_interval(peer_, 10000);
    return true;
}

void EnetLink::service(int timeoutMs, std::vector<Event>& out) {
    ENetEvent ev;
    int got = enet_host_service(host_, &ev, static_cast<enet_uint32>(timeoutMs));
    // Only the first call waits, up to timeoutMs; the loop then drains the events already queued
    // without waiting again.
    while (got > 0) {
        switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT:
            open_ = true;
            out.push_back({Event::Kind::Opened, {}});
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            // The event hands over the packet: its bytes are copied out before it is destroyed.
            out.push_back({Event::Kind::Message, {ev.packet->data, ev.packet->data + ev.packet->dataLength}});
            enet_packet_destroy(ev.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            out.push_back({Event::Kind::Closed, {}, ev.data == kClosedByServer});
            return;
        default:
            break;
        }
        got = enet_host_check_events(host_, &ev);
    }
}

int EnetLink::waitHandle() const {
    return host_ ? static_cast<int>(host_->socket) : -1;
}

void EnetLink::flush() {
    enet_host_flush(host_);
}

void EnetLink::send(const std::vector<uint8_t>& bytes, bool reliable) {
    if (!peer_ || !open_) return;
    ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet takes over the packet only when the send succeeds; on failure it is still this side's
    // to destroy.
    if (enet_peer_send(peer_, reliable ? kControlChannel : kStateChannel, p) != 0) enet_packet_destroy(p);
}

void EnetLink::close() {
    if (!peer_ || !open_) return;
    // No disconnect event follows an immediate disconnect, so open_ is cleared here by hand.
    enet_peer_disconnect_now(peer_, 0);
    enet_host_flush(host_);
    open_ = false;
}

void EnetLink::abandon() {
    // A reset drops the peer without telling the other end.
    if (peer_) enet_peer_reset(peer_);
    open_ = false;
}

uint64_t EnetLink::packetsSent() const {
    return host_ ? host_->totalSentPackets : 0;
}

uint64_t EnetLink::packetsReceived() const {
    return host_ ? host_->totalReceivedPackets : 0;
}

uint64_t EnetLink::bytesSent() const {
    return host_ ? host_->totalSentData : 0;
}

uint64_t EnetLink::bytesReceived() const {
    return host_ ? host_->totalReceivedData : 0;
}

} // namespace triada
