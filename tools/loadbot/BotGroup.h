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
    const DelayHistogram& delays() const { return delays_; }

    void service();
    // Streams until `stop`; states sent from `windowStart` to `windowEnd` (steady seconds) are
    // the ones counted. Deaths change now and then only before `windowEnd`.
    void stream(double period, double windowStart, double windowEnd, const std::atomic<bool>& stop);

    static double now();
    // ENet bytes (sent and received, headers included) of all its players at the window's
    // start and end, read on the group's own thread.
    uint64_t bytesAtStart() const { return bytesAtStart_; }
    uint64_t bytesAtEnd() const { return bytesAtEnd_; }

private:
    void listen(Bot& bot);
    void sendState(Bot& bot, double t, bool inWindow, bool dying);

    std::vector<std::unique_ptr<Bot>> bots_;
    DelayHistogram delays_;
    double windowStart_ = 0, windowEnd_ = 0;
    uint64_t bytes() const;
    uint32_t dice_ = 12345;
    uint64_t bytesAtStart_ = 0, bytesAtEnd_ = 0;
};

} // namespace triada::loadbot
