#pragma once

#include "platform/net/RoomConnection.h"

#include <atomic>
#include <cstdint>
#include <map>

namespace triada::loadbot {

// One simulated player: its connection, what it sent, and the death counts it last heard from
// the others of its room (their scoreboard as this client shows it).
struct Bot {
    RoomConnection conn;
    bool creator = false;
    bool webSocket = false;
    int deaths = 0;
    uint32_t seq = 0;
    double lastSent = -1e9;
    uint64_t bundlesSeen = 0;
    std::atomic<uint64_t> sent{0};       // states sent inside the measured window
    std::atomic<uint64_t> received{0};   // states received that were sent inside it
    std::map<int, int> seenDeaths;       // actor -> deaths
    std::string roomAtStart;
    bool refused = false;                // the last room request was refused

    int viewId() const { return conn.actor() * 1000 + 1; }
};

} // namespace triada::loadbot
