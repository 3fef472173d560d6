#pragma once

#include "server/Outbox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace triada::wire {
struct State;
}

namespace triada::server {

struct Room;

// The states a room's owners sent since the room's last flush, held so that each member gets
// the others' states of a tick in one message rather than one packet per state.
class RoomBundle {
public:
    bool empty() const { return entries_.empty(); }
    bool has(int viewId) const;
    // Arrival time of the oldest state held.
    double since() const { return since_; }
    uint32_t tick() const { return tick_; }
    void add(int actor, const wire::State& state, double now);
    // Every active member that owns an object has a state in the bundle.
    bool complete(const Room& room) const;
    // Sends each active member the states of the others and empties the bundle; the arrival
    // times of the states sent go to `arrivals`.
    void flush(const Room& room, Outbox& out, std::vector<double>& arrivals);

private:
    struct Entry {
        int actor = 0;
        double arrived = 0;
        int viewId = 0;
        uint16_t seq = 0, animBools = 0;
        int16_t x = 0, y = 0, scaleX = 0, scaleY = 0;
        std::vector<std::string> triggers;
        std::vector<int> values;
    };
    // The states of entries [from, to) not of `receiver`'s own objects.
    std::vector<uint8_t> encodeFor(int receiver, size_t from, size_t to) const;
    // Sends them in one message, or halves until each part is within what a client accepts.
    void sendTo(Outbox& out, ClientId client, int receiver, size_t from, size_t to) const;

    std::vector<Entry> entries_;
    double since_ = 0;
    uint32_t tick_ = 0;
};

} // namespace triada::server
