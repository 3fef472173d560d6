#pragma once

#include "tools/loadbot/Bot.h"
#include "tools/loadbot/DelayHistogram.h"

#include <atomic>
#include <memory>
#include <vector>

namespace triada::loadbot {

// The players serviced by one thread. While streaming, each sends a state every period and
// times the states it hears: in the game's shape by the owner's record of when it sent that
// pose, or stamped with the send time in the state's values.
class BotGroup {
public:
    enum class Shape { Game, Stamped };
    BotGroup(Shape shape = Shape::Game) : shape_(shape) {}

    void add(std::unique_ptr<Bot> bot);
    std::vector<std::unique_ptr<Bot>>& bots() { return bots_; }
    const DelayHistogram& delays() const { return delays_; }

    void service();
    // Streams until `stop`; states sent from `windowStart` to `windowEnd` (steady seconds) are
    // the ones counted. Deaths change now and then only before `windowEnd`.
    void stream(double period, double windowStart, double windowEnd, const std::atomic<bool>& stop);

    static double now();
    // What all its players sent and received at the window's start and end, read on the
    // group's own thread.
    struct Traffic {
        uint64_t enetBytes = 0;   // ENet's headers included
        uint64_t datagrams = 0;
    };
    const Traffic& atStart() const { return atStart_; }
    const Traffic& atEnd() const { return atEnd_; }

private:
    void listen(Bot& bot);
    void sendState(Bot& bot, double t, bool inWindow, bool dying);

    std::vector<std::unique_ptr<Bot>> bots_;
    DelayHistogram delays_;
    double windowStart_ = 0, windowEnd_ = 0;
    Traffic traffic() const;
    uint32_t dice_ = 12345;
    Shape shape_;

    Traffic atStart_, atEnd_;
    bool startRead_ = false, endRead_ = false;
};

} // namespace triada::loadbot
