#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace triada::loadbot {

// The command line of triada-loadbot. Every count and time is bounded: the bot always stops.
struct LoadbotOptions {
    struct Address {
        std::string host;
        uint16_t port = 0;
    };
    std::vector<Address> servers;      // --server HOST:PORT, once per server
    std::vector<Address> metrics;      // --metrics HOST:PORT, a server's HTTP endpoint
    Address wsServer;                  // --ws-server HOST:PORT, a server's WebSocket port
    int wsPlayers = 0;                 // of the players, those over WebSocket
    int players = 100;
    double seconds = 10;
    double rate = 20;
    int threads = 3;
    // --per-source N: ENet players send from loopback addresses 127.1.0.1 and on, N an address
    // (0: all from the system's choice), so a server on loopback keeps its cap per address.
    int perSource = 0;
    double reportEvery = 1;
    bool soak = false;
    bool stamped = false;               // --shape stamped: send times in every state's values
    bool help = false;

    static constexpr int kMaxPlayers = 10000;
    static constexpr double kMaxSeconds = 3600;

    // Throws std::invalid_argument naming the bad flag.
    static LoadbotOptions parse(int argc, const char* const* argv);
    static std::string helpText();
};

} // namespace triada::loadbot
