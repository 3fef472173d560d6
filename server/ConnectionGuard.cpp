#include "server/ConnectionGuard.h"

#include "platform/net/protocol/EnetPacker.h"
#include "platform/net/protocol/Wire.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace triada::server {

thread_local ConnectionGuard* ConnectionGuard::current_ = nullptr;

namespace {
double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

uint16_t read16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}
uint32_t read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}
} // namespace

ConnectionGuard::ConnectionGuard(ENetHost* host, int perAddress, double pendingFor, std::function<void()> refusedSize)
    : host_(host), perAddressCap_(perAddress > 0), perAddress_(perAddress), pendingFor_(pendingFor), refusedSize_(std::move(refusedSize)), pendingSince_(host->peerCount, -1) {
    host->maximumPacketSize = wire::kMaxPacketBytes;
    host->maximumWaitingData = wire::kMaxWaitingBytes;
    if (perAddress > 0) host->duplicatePeers = static_cast<size_t>(perAddress);
    host->intercept = &ConnectionGuard::intercept;
}

int ConnectionGuard::intercept(ENetHost* host, ENetEvent*) {
    ConnectionGuard* g = current_;
    if (!g || g->host_ != host) return 0;
    return g->inspect(host->receivedData, host->receivedDataLength, host->receivedAddress.host,
                      host->receivedAddress.port)
               ? 1
               : 0;
}

void ConnectionGuard::refuse(uint64_t sender, uint8_t channel, uint16_t sequence) {
    if (refused_.size() > 4096) refused_.clear();
    if (refused_.insert({sender, channel, sequence}).second && refusedSize_) refusedSize_();
}

bool ConnectionGuard::inspect(const uint8_t* data, size_t size, uint32_t from, uint16_t port) {
    // The datagram's header: the peer id with its flags, then the send time when flagged.
    if (size < 2) return false;
    uint16_t peerId = read16(data);
    size_t at = (peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
    uint8_t unpacked[ENET_PROTOCOL_MAXIMUM_MTU];
    if (peerId & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) {
        // Read as ENet will: the commands written short, put back in ENet's layout. One that
        // does not read back is dropped by ENet too.
        if (size < at) return false;
        size_t n = wire::EnetPacker::unpack(data + at, size - at, unpacked + at, sizeof unpacked - at);
        if (n == 0) return false;
        std::memcpy(unpacked, data, at);
        data = unpacked;
        size = at + n;
    }
    // One sender: the address, the port and the server's place for it.
    uint64_t sender = static_cast<uint64_t>(from) << 28 | static_cast<uint64_t>(port) << 12 |
                      (peerId & ENET_PROTOCOL_MAXIMUM_PEER_ID);
    while (at + sizeof(ENetProtocolCommandHeader) <= size) {
        uint8_t command = data[at] & ENET_PROTOCOL_COMMAND_MASK;
        size_t length = enet_protocol_command_size(command);
        if (length == 0 || at + length > size) break;
        const uint8_t* c = data + at;
        size_t payload = 0;
        switch (command) {
        case ENET_PROTOCOL_COMMAND_CONNECT:
            capUnwelcomed(from);
            if (keptOut(from, seconds())) {
                ++refusedConnects_;
                return true;
            }
            break;
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: payload = read16(c + 4); break;
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: payload = read16(c + 6); break;
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: {
            payload = read16(c + 6);
            uint32_t fragment = read32(c + 12), total = read32(c + 16);
            // ENet refuses such a message; its first fragment counts it.
            if (fragment == 0 && total > wire::kMaxPacketBytes) refuse(sender, c[1], read16(c + 4));
            break;
        }
        default: break;
        }
        if (command != ENET_PROTOCOL_COMMAND_SEND_FRAGMENT && command != ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT &&
            payload > wire::kMaxPacketBytes)
            refuse(sender, c[1], read16(c + 2));
        at += length + payload;
    }
    return false;
}

void ConnectionGuard::reapHalfOpen(double now) {
    forgetOld(now);
    for (size_t i = 0; i < host_->peerCount; ++i) {
        ENetPeer* peer = &host_->peers[i];
        bool pending = peer->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
                       peer->state == ENET_PEER_STATE_CONNECTION_PENDING ||
                       peer->state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
        if (!pending) {
            pendingSince_[i] = -1;
            continue;
        }
        if (pendingSince_[i] < 0) pendingSince_[i] = now;
        else if (now - pendingSince_[i] >= pendingFor_) {
            letGo(peer->address.host, now);
            enet_peer_reset(peer);
            pendingSince_[i] = -1;
            ++halfOpenLetGo_;
        }
    }
}

void ConnectionGuard::backOff(uint32_t address, double now) {
    Penalty& p = penalties_[address];
    // The connections of one address let go together count once.
    if (now < p.until) return;
    p.length = p.until > now - kLongestBackOff ? std::min(kLongestBackOff, std::max(kFirstBackOff, p.length * 2))
                                                : kFirstBackOff;
    p.until = now + p.length;
}

void ConnectionGuard::forgetOld(double now) {
    // The table stays as small as the addresses that misbehaved in the last minutes.
    for (auto it = penalties_.begin(); it != penalties_.end();)
        it = it->second.until < now - kLongestBackOff && now - it->second.letGoSince > kLetGoWindow
                 ? penalties_.erase(it)
                 : std::next(it);
}

void ConnectionGuard::letGo(uint32_t address, double now) {
    if (!perAddressCap_) return;
    Penalty& p = penalties_[address];
    if (now - p.letGoSince > kLetGoWindow) {
        p.letGoSince = now;
        p.letGo = 0;
    }
    if (++p.letGo >= kLetGoBeforeBackOff) backOff(address, now);
}

void ConnectionGuard::welcomed(uint32_t address) {
    if (perAddressCap_) ++welcomed_[address];
}

void ConnectionGuard::welcomedGone(uint32_t address) {
    auto it = welcomed_.find(address);
    if (it != welcomed_.end() && --it->second <= 0) welcomed_.erase(it);
}

void ConnectionGuard::capUnwelcomed(uint32_t address) {
    if (!perAddressCap_) return;
    // While a quarter of the table is free, connections that keep silent take nothing the Hello
    // deadline does not give back soon: players behind one address may connect all at once.
    if (host_->connectedPeers * 4 < host_->peerCount * 3) {
        host_->duplicatePeers = static_cast<size_t>(perAddress_);
        return;
    }
    // ENet counts every connection of the address, pending and silent ones too, against its
    // limit when it takes the connect this datagram carries: that limit is set for this address.
    auto it = welcomed_.find(address);
    int welcomed = it == welcomed_.end() ? 0 : it->second;
    host_->duplicatePeers = static_cast<size_t>(std::min(perAddress_, welcomed + kUnwelcomedPerAddress));
}

bool ConnectionGuard::keptOut(uint32_t address, double now) const {
    auto it = penalties_.find(address);
    return it != penalties_.end() && now < it->second.until;
}

} // namespace triada::server
