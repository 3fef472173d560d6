#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace triada::server {

// The flags of triada-server that make it one of a fleet: the room directory, the address
// redirects name, the HTTP endpoint and the fleet manager's SDK.
struct FleetOptions {
    struct Endpoint {
        std::string host;
        uint16_t port = 0;
    };
    std::optional<Endpoint> directory;   // --directory redis://HOST:PORT
    std::string advertise;               // --advertise HOST (empty: the listen address)
    int directoryTtl = 3;
    std::optional<uint16_t> httpPort;    // --http-port N
    std::string httpHost = "0.0.0.0";
    std::optional<uint16_t> agonesPort;  // --agones-sdk-port N

    // Takes this struct's flags out of argv; returns the rest (argv[0] first) for ServerOptions.
    // Throws std::invalid_argument naming the bad flag.
    static FleetOptions extract(int argc, const char* const* argv, std::vector<const char*>& rest);
    static Endpoint parseRedisUrl(const std::string& url);
    static std::string helpText();
};

} // namespace triada::server
