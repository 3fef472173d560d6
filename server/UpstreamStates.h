#pragma once

#include "platform/net/protocol/StateFrame.h"
#include "server/Outbox.h"

#include <map>

namespace triada::server {

// The owners' state frames as the server heard them, per connection: a frame is written as the
// change from an earlier one of the same connection, which the server acknowledged.
class UpstreamStates {
public:
    // Decodes the frame against the baseline it names; its `seq` comes out whole. False when the
    // frame is malformed or its baseline is not held.
    bool decode(ClientId client, const uint8_t* data, size_t size, wire::UpFrame& out);
    void forget(ClientId client) { clients_.erase(client); }

private:
    struct Heard {
        uint32_t newest = 0;
        wire::FrameRing<wire::FrameState> frames;
    };
    std::map<ClientId, Heard> clients_;
};

} // namespace triada::server
