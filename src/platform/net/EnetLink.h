#pragma once

#include "platform/net/RoomLink.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace triada {

// A room server over ENet: control messages reliable on one channel, states unreliable and
// sequenced on the other.
class EnetLink : public RoomLink {
public:
    ~EnetLink() override;
    bool start(const std::string& host, uint16_t port) override;
    void service(int timeoutMs, std::vector<Event>& out) override;
    void flush() override;
    void send(const std::vector<uint8_t>& bytes, bool reliable) override;
    void close() override;
    void abandon() override;
    bool open() const override { return open_; }
    uint64_t bytesSent() const override;
    uint64_t bytesReceived() const override;
    uint64_t packetsSent() const override;
    uint64_t packetsReceived() const override;
    int waitHandle() const override;
    void sendFrom(const std::string& localHost) override { localHost_ = localHost; }

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    bool open_ = false;   // connected (the version may not be accepted yet)
    std::string localHost_;
};

} // namespace triada
