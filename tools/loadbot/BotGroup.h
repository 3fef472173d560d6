#pragma once

#include "tools/loadbot/Bot.h"
#include "tools/loadbot/DelayHistogram.h"

#include <atomic>
#include <memory>
#include <vector>

namespace triada::loadbot {

// The players serviced by one thread. While streaming, each sends a state every period,
// stamped with its send time, and times the states it hears.
class BotGroup {
public:
    void add(std::unique_ptr<Bot> bot);
    std::vector<std::unique_ptr<Bot>>& bots() { return bots_; }
    // The delays heard by the players over ENet (false) or WebSocket (true).
    const DelayHistogram& delays(bool webSocket) const { return delays_[webSocket ? 1 : 0]; }

    void service();
    // Streams until `stop`; states sent from `windowStart` to `windowEnd` (steady seconds) are
    // the ones counted. Deaths change now and then only before `windowEnd`.
    void stream(double period, double windowStart, double windowEnd, const std::atomic<bool>& stop);

    static double now();
    // Bytes (sent and received, the transport's framing included) of its players over ENet
    // (false) or WebSocket (true) at the window's start and end, read on the group's own thread.
    uint64_t bytesAtStart(bool webSocket) const { return bytesAtStart_[webSocket ? 1 : 0]; }
    uint64_t bytesAtEnd(bool webSocket) const { return bytesAtEnd_[webSocket ? 1 : 0]; }

private:
    void listen(Bot& bot);
    void sendState(Bot& bot, double t, bool inWindow, bool dying);

    std::vector<std::unique_ptr<Bot>> bots_;
    DelayHistogram delays_[2];
    double windowStart_ = 0, windowEnd_ = 0;
    uint64_t bytes(bool webSocket) const;
    uint32_t dice_ = 12345;
    uint64_t bytesAtStart_[2] = {0, 0}, bytesAtEnd_[2] = {0, 0};
    bool startRead_ = false, endRead_ = false;
};

} // namespace triada::loadbot
