#pragma once

#include "platform/net/protocol/StateFrame.h"
#include "server/Outbox.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace triada::server {

struct Room;

// The states a room's owners sent since the room's last flush, held so that each member gets
// the others' states of a tick in one message rather than one packet per state. Each member's
// bundle is written as the change from the last bundle that member said it heard.
class RoomBundle {
public:
    bool empty() const { return entries_.empty(); }
    bool has(int viewId) const;
    // Arrival time of the oldest state held.
    double since() const { return since_; }
    uint32_t tick() const { return tick_; }
    // `seq` is the owner's frame, acknowledged to it in its next bundle. A newer state of an
    // object already held takes its place (its triggers added), so an owner sending faster than
    // the room's ticks makes no extra ticks.
    void add(int actor, uint32_t seq, wire::FrameState state, double now);
    // Ticks come at most 40 a second, whatever the owners send, so a member that heard a bundle
    // within wire::kForgetAfter has missed fewer than the counters' period since.
    static constexpr double kMinTick = 0.025;
    bool mayFlush(double now) const { return now - flushedAt_ >= kMinTick; }
    // The member says the newest tick it heard (low bits); none: it holds no baseline.
    void heard(int actor, std::optional<uint32_t> tickLow);
    // None of the member's frames is held any more (they were forgotten, or one could not be
    // read): its next bundle acknowledges none, so that it sends its next state whole.
    void holdsNone(int actor);
    // The member left: what it heard is gone with it.
    void forget(int actor) { members_.erase(actor); }
    // Every active member that owns an object has a state in the bundle.
    bool complete(const Room& room) const;
    // Sends each active member the states of the others and empties the bundle; the arrival
    // times of the states sent go to `arrivals`. Returns the states left out for want of room
    // in a message.
    size_t flush(const Room& room, Outbox& out, std::vector<double>& arrivals, double now);

private:
    struct Entry {
        int actor = 0;
        double arrived = 0;
        wire::FrameState state;
    };
    struct Member {
        std::optional<uint32_t> heardTick;   // whole
        std::optional<uint32_t> seq;         // the newest frame of theirs held
        wire::FrameRing<std::vector<wire::FrameState>> sent;
    };

    std::vector<Entry> entries_;
    std::map<int, Member> members_;
    double since_ = 0;
    double flushedAt_ = -1e9;
    uint32_t tick_ = wire::kCounterPeriod;   // past the first period: no acknowledgement reads as older than 0
};

} // namespace triada::server
