/*
 * Rebuilds a connection's full states from frames written as changes, keeping what it decodes as
 * baselines for later frames.
 */
#include "server/UpstreamStates.h"

namespace triada::server {

using namespace triada::wire;

UpstreamStates::Read UpstreamStates::decode(ClientId client, const uint8_t* data, size_t size, double now,
                                            UpFrame& out) {
    std::optional<FrameHead> head = readHead(data, size);
    if (!head || head->bundle) return Read::Malformed;
    Heard& h = clients_[client];
    if (now - h.at > kForgetAfter) h.frames.clear();
    h.at = now;
    uint32_t seq = nextAfter(h.newest, head->counter);
    const FrameState* base = nullptr;
    // `base` counts back from `seq`; the comparison stops the subtraction from wrapping, as with
    // seq 5 and base 7.
    if (head->base && !(seq > head->base && (base = h.frames.get(seq - head->base)))) {
        // Still advances, so the next counter is widened from here.
        h.newest = seq;
        return Read::NoBaseline;
    }
    if (!decodeUp(data, size, base, out)) return Read::Malformed;
    out.seq = seq;
    // Triggers are events: the rest is the baseline of later frames.
    h.frames.put(seq, FrameState{out.state.viewId, out.state.pose, {}, out.state.values});
    h.newest = seq;
    return Read::Ok;
}

} // namespace triada::server
