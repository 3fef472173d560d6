#pragma once

#include "platform/net/protocol/StateFrame.h"
#include "server/Outbox.h"

#include <map>

namespace triada::server {

// The owners' state frames as the server heard them, per connection: a frame is written as the
// change from an earlier one of the same connection, which the server acknowledged.
class UpstreamStates {
public:
    enum class Read { Ok, Malformed, NoBaseline };
    // Decodes the frame against the baseline it names; its `seq` comes out whole. A baseline not
    // held (long gone after a burst of loss) is no fault of the sender's.
    // After wire::kForgetAfter without a frame the frames heard before are forgotten.
    Read decode(ClientId client, const uint8_t* data, size_t size, double now, wire::UpFrame& out);
    void forget(ClientId client) { clients_.erase(client); }

private:
    struct Heard {
        uint32_t newest = 0;
        double at = 0;
        wire::FrameRing<wire::FrameState> frames;
    };
    std::map<ClientId, Heard> clients_;
};

} // namespace triada::server
