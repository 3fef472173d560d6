#pragma once

#include "platform/net/NetTypes.h"
#include "platform/net/protocol/StateFrame.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace triada {

// One connection's two state streams in the wire's frames: what this client owns goes up as
// changes from the last frame the server said it holds, and the room's bundles come down as
// changes from the last bundle this client said it heard. A state's sequence number is the
// room's tick.
class StateStream {
public:
    // `now` (seconds) is when the state is sent: after a silence it goes whole.
    std::vector<uint8_t> encode(const NetState& s, double now);
    // The states of a bundle heard at `now` (seconds); false (and nothing) when it is malformed
    // or its baseline is gone (forgotten after wire::kForgetAfter without a bundle).
    bool decode(const uint8_t* data, size_t size, double now, std::vector<NetState>& out);
    // A new room (or connection): no bundle heard, no frame held by the server.
    void restart();
    uint64_t undecodable() const { return undecodable_; }

private:
    uint32_t seq_ = wire::kCounterPeriod;   // past the first period, as the server's ticks
    std::optional<uint32_t> serverHolds_;           // low bits of our newest frame it holds
    std::optional<double> sentAt_;                   // when the last frame went
    wire::FrameRing<wire::FrameState> sent_;
    std::optional<uint32_t> heardTick_;              // whole
    wire::FrameRing<std::vector<wire::FrameState>> heard_;
    uint64_t undecodable_ = 0;
    double heardAt_ = 0;
    std::map<int, wire::Pose> last_;   // per owned view: its last pose sent, for its velocity
    std::map<int, std::vector<int>> lastValues_;
};

} // namespace triada
