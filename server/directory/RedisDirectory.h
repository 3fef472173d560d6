#pragma once

#include "server/RoomDirectory.h"
#include "server/directory/RedisLink.h"

#include <random>
#include <string>
#include <vector>

namespace triada::server {

// What one server tells the fleet about a room of its own.
struct RoomSeats {
    std::string name;
    int freePlaces = 0;
};

// The fleet seen from the directory: the servers whose heartbeat is current and what they hold.
struct FleetTotals {
    int servers = 0;
    long long players = 0;
    long long rooms = 0;
};

// The room directory of a fleet, kept in Redis. A room name is claimed with SET NX, so two
// servers can never both hold it; every heartbeat renews this server's names and its list of
// open rooms, which expire `ttl` seconds after its last one, so a server that dies takes its
// rooms out of the directory by itself. Every call waits on Redis (bounded by the link's
// timeouts): the room loop reaches it only through a DirectoryWorker.
class RedisDirectory {
public:
    // `host`/`port` are where clients reach this server (the address a redirect names).
    RedisDirectory(const std::string& redisHost, uint16_t redisPort, std::string host, uint16_t port, int ttl = 3);

    bool claim(const std::string& name, std::string& why);
    void release(const std::string& name);
    // An open room on another server, picked at random.
    std::optional<RemoteRoom> openElsewhere();

    // Renews this server's entries; returns false when Redis could not be reached.
    bool heartbeat(const std::vector<RoomSeats>& rooms, int players);
    // Takes this server and its rooms out of the directory (on a clean stop).
    void withdraw(const std::vector<RoomSeats>& rooms);
    FleetTotals fleet();

    int ttl() const { return ttl_; }
    const std::string& id() const { return id_; }
    bool reachable() const { return reachable_; }
    std::string redisAddress() const { return link_.address(); }

    // The Redis key of a room: its name in hex, so no name can reach outside the room keys.
    static std::string roomKey(const std::string& name);

private:
    std::string serverKey() const { return "triada:server:" + id_; }
    std::string openKey() const { return "triada:open:" + id_; }
    RedisValue run(const std::vector<std::string>& args);

    RedisLink link_;
    std::string host_;
    uint16_t port_;
    int ttl_;
    std::string id_;
    bool reachable_ = false;
    std::mt19937 pick_;
};

} // namespace triada::server
