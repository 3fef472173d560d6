#pragma once

#include "tools/loadbot/BotGroup.h"
#include "tools/loadbot/LoadbotOptions.h"
#include "tools/loadbot/ServerScrape.h"

#include <deque>
#include <map>
#include <vector>

namespace triada::loadbot {

// One run of the load bot: connect, rooms of five, stream, report.
class LoadRun {
public:
    explicit LoadRun(LoadbotOptions options);
    // Returns the exit status: 0, or 1 when setting up failed or a soak check did not hold.
    int run();

private:
    bool connectAll();
    bool fillRooms();
    void stream();
    void summary(double elapsed);
    bool soakChecks();
    // Services every bot on this thread until `done` or `seconds` pass.
    bool serviceUntil(const std::function<bool()>& done, double seconds);
    std::vector<Bot*> all();
    std::vector<ServerScrape> scrapeAll() const;
    uint64_t sentTotal();
    uint64_t receivedTotal();
    DelayHistogram::Counts delays() const;

    LoadbotOptions opt_;
    std::deque<BotGroup> groups_;
    std::vector<ServerScrape> before_, firstMinute_, after_;
    uint64_t enetBytes_ = 0, datagrams_ = 0;
    int inRoomsAtStart_ = 0;
};

} // namespace triada::loadbot
