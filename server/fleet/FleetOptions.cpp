/*
 * Splits the command line into fleet settings and the arguments left for another parser. `extract`
 * walks argv once, converts the values of its own flags as it meets them and collects what it does
 * not know in `rest`. A bad value ends the walk with std::invalid_argument, so the caller gets
 * either a full result or an exception. The environment is consulted for the Agones port only
 * after the walk, so the flag wins over it.
 */
#include "server/fleet/FleetOptions.h"

#include "server/FlagNumber.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace triada::server {

namespace {
// 253 characters is the longest a DNS name can be in text form. Colons are refused, which also
// rules out IPv6 literals.
bool hostName(const std::string& h) {
    if (h.empty() || h.size() > 253) return false;
    for (char c : h)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')) return false;
    return true;
}

uint16_t portNumber(const std::string& flag, const std::string& v, int lowest) {
    double d = flagNumber(flag, v, lowest, 65535);
    // The cast drops any fraction: 80.5 becomes 80, differs from the value read and is refused.
    if (d != static_cast<int>(d)) throw std::invalid_argument(flag + ": '" + v + "' is not a whole number");
    return static_cast<uint16_t>(d);
}
} // namespace

FleetOptions::Endpoint FleetOptions::parseRedisUrl(const std::string& url) {
    const std::string scheme = "redis://";
    std::string bad = "--directory: '" + url + "' is not redis://HOST:PORT";
    if (url.rfind(scheme, 0) != 0) throw std::invalid_argument(bad);
    std::string rest = url.substr(scheme.size());
    // For cache:6379 the colon is at 5, giving the host cache and the port 6379. Splitting at the
    // last colon leaves any earlier one in the host part, where `hostName` refuses it.
    size_t colon = rest.rfind(':');
    if (colon == std::string::npos || !hostName(rest.substr(0, colon))) throw std::invalid_argument(bad);
    return {rest.substr(0, colon), portNumber("--directory", rest.substr(colon + 1), 1)};
}

FleetOptions FleetOptions::extract(int argc, const char* const* argv, std::vector<const char*>& rest) {
    FleetOptions o;
    // Keeps the program name in front; with an argc of 0 `rest` starts out empty.
    rest.assign(argv, argv + std::min(argc, 1));
    // Takes `i` by reference, so the loop steps past the value and does not read it as a flag.
    auto value = [&](int& i) -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(std::string(argv[i]) + " needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--directory") o.directory = parseRedisUrl(value(i));
        else if (a == "--advertise") {
            o.advertise = value(i);
            if (!hostName(o.advertise))
                throw std::invalid_argument("--advertise: '" + o.advertise + "' is not a host name or address");
        } else if (a == "--directory-ttl") {
            std::string v = value(i);
            // Reused for its whole-number check; together with the limit below, 2 to 300 seconds
            // are accepted.
            o.directoryTtl = portNumber(a, v, 2);
            if (o.directoryTtl > 300) throw std::invalid_argument(a + ": '" + v + "' is more than 300 seconds");
        } else if (a == "--http-port") o.httpPort = portNumber(a, value(i), 0);
        else if (a == "--http-host") o.httpHost = value(i);
        else if (a == "--agones-sdk-port") o.agonesPort = portNumber(a, value(i), 1);
        else rest.push_back(argv[i]);
    }
    // Agones tells a game server's container its sidecar's port in the environment.
    if (!o.agonesPort)
        if (const char* env = std::getenv("AGONES_SDK_HTTP_PORT"); env && *env)
            o.agonesPort = portNumber("AGONES_SDK_HTTP_PORT", env, 1);
    return o;
}

std::string FleetOptions::helpText() {
    return R"(
Fleet:
  --directory redis://HOST:PORT  share one room directory with the other servers of a fleet:
                       room names are unique across them, a random join may send the player to
                       the server that has an open room
  --advertise HOST     the address a redirect gives players for this server (default: --host,
                       or 127.0.0.1 when listening on every interface)
  --directory-ttl SECS how long the directory keeps this server's rooms after its last
                       heartbeat (default 3; heartbeats go three times as often)
  --http-port N        serve /health, /ready and /metrics (Prometheus) over HTTP on port N
  --http-host ADDRESS  address of the HTTP endpoint (default 0.0.0.0)
  --agones-sdk-port N  report ready, health, allocation and shutdown to the Agones SDK
                       sidecar on localhost:N (default: AGONES_SDK_HTTP_PORT when set); "ready"
                       is said until heard, a server hosting players is marked allocated
)";
}

} // namespace triada::server
