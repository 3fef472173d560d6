#pragma once

#include "server/RoomRules.h"

#include <cstdint>
#include <string>

namespace triada::server {

// The command line of triada-server.
struct ServerOptions {
    bool help = false;
    std::string host = "0.0.0.0";
    uint16_t port = 5055;
    bool verbose = false;
    // Bursts of thousands of states arrive between two turns of the loop: room for them.
    int receiveBuffer = 4 << 20;
    RoomRules rules;

    // Throws std::invalid_argument naming the bad flag.
    static ServerOptions parse(int argc, const char* const* argv);
    static std::string helpText();
};

} // namespace triada::server
