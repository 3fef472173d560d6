#pragma once

#include <string>

namespace triada::server {

// What a room server allows; the command line sets them.
struct RoomRules {
    std::string version = "2";
    double playerTtl = 30;       // seconds an inactive member keeps its place
    double messageRate = 60;     // messages a second per connection, on average
    double messageBurst = 120;
    int maxObjectsPerActor = 16;
    int malformedBeforeClose = 20;
    // The longest a room's states wait for a member that has not sent its state of the tick.
    double bundleWait = 0.004;
};

} // namespace triada::server
