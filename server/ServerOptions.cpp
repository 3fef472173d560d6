/*
 * Turns the command line into a filled set of options, starting from the defaults of the structs
 * and overwriting what the flags name. One pass goes left to right; a flag with a value pulls the
 * next argument, and numbers are checked against the bounds given beside the flag. Trouble is
 * reported by exception, so a caller gets either complete options or none. The help text is
 * separate and has to be kept in step by hand.
 */
#include "server/ServerOptions.h"

#include "server/FlagNumber.h"

#include <stdexcept>

namespace triada::server {

namespace {
// Moves `i` onto the value, and the loop's own step then passes it. With "--port 6000" at 1 and 2,
// `i` goes from 1 to 2 here and to 3 in the loop. The next argument is taken as the value whatever
// it looks like.
std::string need(int argc, const char* const* argv, int& i) {
    std::string flag = argv[i];
    // Checked before `i` moves, so a flag in last place throws instead of reading past the
    // arguments.
    if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
    return argv[++i];
}

double number(const std::string& flag, const std::string& v, double lo, double hi) {
    return flagNumber(flag, v, lo, hi);
}
} // namespace

ServerOptions ServerOptions::parse(int argc, const char* const* argv) {
    ServerOptions o;
    for (int i = 1; i < argc; ++i) {
        // A copy, so it still names the flag in error messages after need() has moved `i`.
        std::string a = argv[i];
        // Help does not end the pass: a bad option after it still throws. A flag given twice keeps
        // its last value. The bounds also make the narrowing casts fit, as 65535 is the largest
        // uint16_t. Note that --version takes the game version to serve and prints nothing.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--verbose" || a == "-v") o.verbose = true;
        else if (a == "--port" || a == "-p") o.port = static_cast<uint16_t>(number(a, need(argc, argv, i), 0, 65535));
        else if (a == "--host") o.host = need(argc, argv, i);
        else if (a == "--receive-buffer")
            o.receiveBuffer = static_cast<int>(number(a, need(argc, argv, i), 4096, 1 << 30));
        else if (a == "--version") o.rules.version = need(argc, argv, i);
        else if (a == "--player-ttl") o.rules.playerTtl = number(a, need(argc, argv, i), 0, 86400);
        else if (a == "--rate") o.rules.messageRate = number(a, need(argc, argv, i), 1, 100000);
        else if (a == "--burst") o.rules.messageBurst = number(a, need(argc, argv, i), 1, 100000);
        else if (a == "--max-connections")
            o.rules.maxConnections = static_cast<int>(number(a, need(argc, argv, i), 1, 4095));
        else if (a == "--per-address")
            o.rules.connectionsPerAddress = static_cast<int>(number(a, need(argc, argv, i), 0, 4095));
        else if (a == "--net-config") o.rules.catalog = ArenaCatalog::load(need(argc, argv, i));
        else throw std::invalid_argument("unknown option '" + a + "' (see --help)");
    }
    return o;
}

std::string ServerOptions::helpText() {
    // Defaults and limits are typed out here, not read from the structs: 4194304 is the 4 << 20 of
    // `receiveBuffer`, and 4095 repeats the bound in parse(). Change both together. Spacing and
    // line breaks print as they stand.
    return R"(triada-server — the room server of Триада's online arena

Usage: triada-server [options]

Players meet in rooms of up to five. The server checks the game version, keeps nicknames,
creates rooms by name, joins players to a random open room, follows each room's master
client, relays networked objects and their 20 Hz states, and passes hits to their owners.

  --port N, -p N       UDP port to listen on (default 5055; 0 picks a free one, logged)
  --host ADDRESS       address to listen on (default 0.0.0.0, every interface)
  --version V          the game version served (default 2)
  --receive-buffer N   bytes of UDP receive buffer to ask for (default 4194304; past
                       net.core.rmem_max only with CAP_NET_ADMIN, logged when not given)
  --player-ttl SECS    how long a player who left keeps its place (default 30; 0: never)
  --rate N             messages a second one connection may send on average (default 60)
  --burst N            messages one connection may send at once (default 120); a connection
                       over its rate for 3 s in a row is closed and its address kept out for
                       2 s, doubling with each close up to a minute
  --max-connections N  places in the connection table (default 4000, at most 4095); one that
                       says no Hello within 2 s is let go, and so is a connect left half-open
  --per-address N      places one address may hold (default 32; 0: no limit, as for a load
                       run from one machine); an address whose connections are let go
                       half-open or without Hello 4 times in 10 s is kept out like a flooder's
  --net-config FILE    the arena scenes a master may load and the templates members may make
                       (default: the game's assets/net.json as built in)
  --verbose, -v        log debug lines too
  --help, -h           this text

Logs go to stderr, at most 100 lines a second (a line a second tells how many were left out).
SIGTERM or SIGINT stops the server cleanly: every connection is told.
)";
}

} // namespace triada::server
