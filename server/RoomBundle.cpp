/*
 * Gathers the states that a room's owners send and turns them into one message per receiving
 * member. add() holds at most one entry per object, complete() tells the caller that no active
 * owner is still awaited, and flush() encodes, sends, empties the entries and moves to the next
 * tick. Between flushes the per-member records keep the acknowledgements and recently sent states
 * that later bundles are encoded against.
 */
#include "server/RoomBundle.h"

#include "platform/net/protocol/Wire.h"
#include "server/Room.h"

#include <algorithm>

namespace triada::server {

using namespace triada::wire;

bool RoomBundle::has(int viewId) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.state.viewId == viewId; });
}

// A replaced state keeps its entry's first arrival time, and since_ moves only when the first
// entry comes in, so a fast sender cannot postpone the flush.
void RoomBundle::add(int actor, uint32_t seq, FrameState state, double now) {
    if (entries_.empty()) since_ = now;
    members_[actor].seq = seq;
    auto held = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.state.viewId == state.viewId; });
    if (held == entries_.end()) return entries_.push_back({actor, now, std::move(state)});
    // Older triggers stay in front, so when the list passes kMaxTriggers the newest are cut.
    state.triggers.insert(state.triggers.begin(), held->state.triggers.begin(), held->state.triggers.end());
    if (state.triggers.size() > kMaxTriggers) state.triggers.resize(kMaxTriggers);
    held->state = std::move(state);
}

void RoomBundle::holdsNone(int actor) {
    if (auto it = members_.find(actor); it != members_.end()) it->second.seq.reset();
}

void RoomBundle::heard(int actor, std::optional<uint32_t> tickLow) {
    Member& m = members_[actor];
    if (!tickLow) {
        m.heardTick.reset();
        return;
    }
    // Only a tick this room has sent, and no older than one already heard.
    uint32_t t = atOrBefore(tick_ - 1, *tickLow);
    if (!m.heardTick || t > *m.heardTick) m.heardTick = t;
}

bool RoomBundle::complete(const Room& room) const {
    for (const Room::Member& m : room.members) {
        if (!m.active) continue;
        bool owner = std::any_of(room.objects.begin(), room.objects.end(),
                                 [&](const auto& kv) { return kv.second.owner == m.actor; });
        bool sent = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.actor == m.actor; });
        if (owner && !sent) return false;
    }
    return true;
}

size_t RoomBundle::flush(const Room& room, Outbox& out, std::vector<double>& arrivals, double now) {
    if (entries_.empty()) return 0;
    flushedAt_ = now;
    size_t leftOut = 0;
    for (const Room::Member& rm : room.members) {
        if (!rm.active) continue;
        Bundle b;
        b.tick = tick_;
        for (const Entry& e : entries_)
            if (e.actor != rm.actor) b.states.push_back(e.state);
        // A member with nothing to receive gets no message, so its acknowledgement waits for a
        // later bundle.
        if (b.states.empty()) continue;
        Member& m = members_[rm.actor];
        b.ackSeq = m.seq;
        const std::vector<FrameState>* base = nullptr;
        // The base is sent as a distance: at tick 1000 with 997 heard it is 3. A tick too old or
        // gone from the ring means a bundle without a base.
        if (m.heardTick && tick_ - *m.heardTick <= kMaxBaseBack && (base = m.sent.get(*m.heardTick)))
            b.base = tick_ - *m.heardTick;
        // What this member will hold of this tick, should it hear it.
        std::vector<FrameState> kept;
        std::vector<uint8_t> bytes = encodeBundle(b, base, kMaxMessageBytes, &kept);
        leftOut += b.states.size() - kept.size();
        for (FrameState& k : kept) k.triggers.clear();
        m.sent.put(tick_, std::move(kept));
        out.send(rm.client, bytes, false);
    }
    for (const Entry& e : entries_) arrivals.push_back(e.arrived);
    entries_.clear();
    ++tick_;
    return leftOut;
}

} // namespace triada::server
