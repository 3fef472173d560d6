/*
 * Drives one ENet host by hand, so that a test can hold several connections from a single source
 * address and send whatever bytes it likes on them. connect and send flush their own datagrams,
 * but handshakes, resends and incoming packets advance only inside service, which records what
 * happened in the public counters and in received.
 */
#pragma once

#include "platform/net/protocol/EnetPacker.h"
#include "platform/net/protocol/Wire.h"

#include <enet/enet.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace triada::test {

// Connections to the room server from one loopback address of the test's choosing (127.0.0.2
// and on), driven by hand: what a hostile client can do that the game's client never would.
class RawClient {
public:
    RawClient(const std::string& localAddress, uint16_t serverPort, size_t places) {
        enet_initialize();
        ENetAddress local{};
        enet_address_set_host_ip(&local, localAddress.c_str());
        local.port = 0;
        // places caps the connections held at once; with every slot taken, enet_host_connect
        // returns null and connect passes that on without touching peers.
        host_ = enet_host_create(&local, places, wire::kChannels, 0, 0);
        if (!host_) throw std::runtime_error("no ENet host on " + localAddress);
        wire::EnetPacker::attach(host_);
        enet_address_set_host_ip(&server_, "127.0.0.1");
        server_.port = serverPort;
    }
    ~RawClient() {
        enet_host_destroy(host_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // Starts a connection; the datagram leaves at once, the rest only while serviced.
    ENetPeer* connect() {
        ENetPeer* p = enet_host_connect(host_, &server_, wire::kChannels, 0);
        enet_host_flush(host_);
        if (p) peers.push_back(p);
        return p;
    }
    void service() {
        ENetEvent ev;
        while (enet_host_service(host_, &ev, 0) > 0) {
            if (ev.type == ENET_EVENT_TYPE_CONNECT) ++connected;
            // ENet also reports a connection attempt that was never answered this way, so
            // disconnected can exceed connected.
            if (ev.type == ENET_EVENT_TYPE_DISCONNECT) ++disconnected;
            if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                received.emplace_back(ev.packet->data, ev.packet->data + ev.packet->dataLength);
                enet_packet_destroy(ev.packet);
            }
        }
    }
    void send(ENetPeer* peer, const std::vector<uint8_t>& bytes, bool reliable) {
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        // ENet takes the packet over only when the send succeeds; after a failure it is still ours
        // to destroy.
        if (enet_peer_send(peer, reliable ? wire::kControlChannel : wire::kStateChannel, packet) != 0)
            enet_packet_destroy(packet);
        enet_host_flush(host_);
    }
    void hello(ENetPeer* peer, const std::string& nickname) {
        send(peer, wire::encode(wire::Body::Hello, [&](auto& f) { return wire::CreateHelloDirect(f, "2", nickname.c_str(), wire::kProtocol); }),
             true);
    }

    // The pointers belong to host_ and become invalid with it; entries stay here after a
    // disconnect.
    std::vector<ENetPeer*> peers;
    int connected = 0;
    int disconnected = 0;
    std::vector<std::vector<uint8_t>> received;

private:
    ENetHost* host_ = nullptr;
    ENetAddress server_{};
};

} // namespace triada::test
