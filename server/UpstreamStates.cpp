#include "server/UpstreamStates.h"

namespace triada::server {

using namespace triada::wire;

bool UpstreamStates::decode(ClientId client, const uint8_t* data, size_t size, UpFrame& out) {
    std::optional<FrameHead> head = readHead(data, size);
    if (!head || head->bundle) return false;
    Heard& h = clients_[client];
    uint32_t seq = unwrap(head->counter, h.newest);
    const FrameState* base = nullptr;
    if (head->base) {
        if (seq < head->base || !(base = h.frames.get(seq - head->base))) return false;
    }
    if (!decodeUp(data, size, base, out)) return false;
    out.seq = seq;
    // Triggers are events: the rest is the baseline of later frames.
    h.frames.put(seq, FrameState{out.state.viewId, out.state.pose, {}, out.state.values});
    if (seq > h.newest) h.newest = seq;
    return true;
}

} // namespace triada::server
