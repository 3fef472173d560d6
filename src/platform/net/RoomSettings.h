#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace triada {

// Where the room server is and which templates may be made over the network.
struct RoomSettings {
    std::string host = "127.0.0.1";
    uint16_t port = 5055;
    std::string source = "default";            // which setting gave the address, for messages
    std::set<std::string> networkedTemplates;  // from assets/net.json
    std::set<std::string> arenaScenes;         // the scenes a room's master may load for the room

    bool isLocal() const { return host == "127.0.0.1" || host == "localhost"; }

    // The address from, in this order: `flag` (--server HOST:PORT), the TRIADA_SERVER variable,
    // "server" in `<assets>/net.json`, then 127.0.0.1:5055. Throws std::invalid_argument naming
    // the setting that is malformed.
    static RoomSettings resolve(const std::string& flag, const std::string& assetsDir);
    // "HOST:PORT"; throws std::invalid_argument naming `source`.
    static void parseAddress(const std::string& text, const std::string& source, RoomSettings& into);
};

} // namespace triada
