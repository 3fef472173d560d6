/*
 * Reads the command line in one pass, then settles the values that depend on each other. Each flag
 * is stored as it is met, so a repeated --server or --metrics adds an entry, while other flags
 * that take a value keep the last one given. Soak defaults, rounding to whole rooms, the WebSocket
 * check and the default server wait until the loop is over, which makes the order of the flags
 * irrelevant. Asking for help only sets a field: parsing goes on, and a bad flag after it still
 * throws.
 */
#include "tools/loadbot/LoadbotOptions.h"

#include "server/FlagNumber.h"

#include <algorithm>
#include <stdexcept>

namespace triada::loadbot {

namespace {
using server::flagNumber;

// Splits at the last colon, so a host may hold colons itself: "::1:5055" gives host "::1" and port
// 5055. A colon in first place means an empty host and is refused. The range 1 to 65535 keeps the
// port within uint16_t and leaves 0 free to mean "not given", which parse() relies on for
// wsServer.
LoadbotOptions::Address address(const std::string& flag, const std::string& v) {
    size_t colon = v.rfind(':');
    if (colon == std::string::npos || colon == 0) throw std::invalid_argument(flag + ": '" + v + "' is not HOST:PORT");
    return {v.substr(0, colon), static_cast<uint16_t>(flagNumber(flag, v.substr(colon + 1), 1, 65535))};
}
} // namespace

LoadbotOptions LoadbotOptions::parse(int argc, const char* const* argv) {
    LoadbotOptions o;
    bool playersGiven = false, secondsGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves `i` on to the value, so the loop does not read it again as a flag. It must be
        // called once per flag that takes a value; the next argument is taken whatever it looks
        // like, even when it begins with dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--server") o.servers.push_back(address(a, value()));
        else if (a == "--metrics") o.metrics.push_back(address(a, value()));
        else if (a == "--ws-server") o.wsServer = address(a, value());
        else if (a == "--ws-players") o.wsPlayers = static_cast<int>(flagNumber(a, value(), 0, kMaxPlayers));
        else if (a == "--players") {
            // The lower bound of 5 leaves at least one whole room after the rounding below.
            o.players = static_cast<int>(flagNumber(a, value(), 5, kMaxPlayers));
            playersGiven = true;
        } else if (a == "--seconds") {
            o.seconds = flagNumber(a, value(), 1, kMaxSeconds);
            secondsGiven = true;
        } else if (a == "--rate") o.rate = flagNumber(a, value(), 1, 60);
        else if (a == "--per-source") o.perSource = static_cast<int>(flagNumber(a, value(), 0, kMaxPlayers));
        else if (a == "--threads") o.threads = static_cast<int>(flagNumber(a, value(), 1, 16));
        else if (a == "--report-every") o.reportEvery = flagNumber(a, value(), 0.2, 600);
        else if (a == "--soak") o.soak = true;
        else if (a == "--shape") {
            std::string v = value();
            if (v != "game" && v != "stamped") throw std::invalid_argument("--shape: '" + v + "' is not game or stamped");
            o.stamped = v == "stamped";
        }
        else throw std::invalid_argument("unknown option '" + a + "' (see --help)");
    }
    // Runs after the loop because playersGiven and secondsGiven must be final: "--players 50
    // --soak" and "--soak --players 50" both stream 50 players for 1800 seconds. The report
    // interval is raised to 10 even when a shorter one was given.
    if (o.soak) {
        // 100 rooms of five for half an hour, unless told otherwise.
        if (!playersGiven) o.players = 500;
        if (!secondsGiven) o.seconds = 1800;
        if (o.reportEvery < 10) o.reportEvery = 10;
    }
    // Integer division drops the incomplete room: 23 / 5 * 5 is 20.
    o.players = o.players / 5 * 5;
    // Must follow the rounding of `players`, which is its upper limit. With 20 players, 18 asked
    // over WebSocket become 15, and 30 become 20.
    o.wsPlayers = std::min(o.wsPlayers, o.players) / 5 * 5;
    // Tests the rounded count, so --ws-players 4, which comes to 0, needs no server.
    if (o.wsPlayers > 0 && o.wsServer.port == 0) throw std::invalid_argument("--ws-players needs --ws-server HOST:PORT");
    // The default stands in only for an empty list; it is never added to servers that were named.
    if (o.servers.empty()) o.servers.push_back({"127.0.0.1", 5055});
    return o;
}

std::string LoadbotOptions::helpText() {
    return R"(triada-loadbot — simulated players for Триада's room servers

Usage: triada-loadbot [options]

Opens N players, puts them in rooms of five (one of each five creates a room, the others join
at random: with a room directory they may be sent to another server), streams every player's
hero at 20 Hz for the given time, and measures the delay from an owner's send to each
receiver's arrival, the states lost and the bytes on the wire (ENet's, and with IP and UDP
headers, 28 bytes a datagram). Prints progress while it runs and a table at the end,
beside the servers' own /metrics when --metrics is given.

  --server HOST:PORT   a server to use (repeat for a fleet; rooms are spread over them)
                       (default 127.0.0.1:5055)
  --metrics HOST:PORT  a server's HTTP endpoint, read at the start and the end (repeat)
  --players N          players, rounded down to whole rooms of five (5 to 10000; default 100)
  --seconds S          how long to stream (1 to 3600; default 10)
  --rate HZ            states a second per player (default 20)
  --ws-server HOST:PORT  the server's WebSocket port (its --ws-port), for the players below
  --ws-players N       of the players, this many (whole rooms of five) over WebSocket, as from
                       a browser; the rest over ENet (default 0). Joiners may land in rooms of
                       either; the figures are given for each transport
  --threads T          threads servicing the players (default 3)
  --per-source N       ENet players send from loopback addresses 127.1.0.1 and on, N players
                       an address, so a server on loopback need not lift its cap per address
                       (--per-address); 0 (default): every player from the system's choice
  --shape game|stamped what the states carry: "game" (default) streams heroes as the arena's
                       players move them, running, turning, jumping, attacking and losing
                       health; "stamped" stands still and carries each state's send time
  --report-every S     seconds between progress lines (default 1)
  --soak               100 rooms of five for 30 minutes; then checks the servers' memory against
                       the first minute (within 5 %), that no room was lost, and that every
                       client of a room counts the same deaths. Exit status 1 when one fails.
  --help, -h           this text
)";
}

} // namespace triada::loadbot
