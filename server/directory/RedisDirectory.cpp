/*
 * Keeps one server's share of the room directory in Redis, under a random id that marks which
 * entries are its own. A name is first taken by claim, then kept by heartbeat, which must come
 * again within ttl_ seconds or the entries expire; release and withdraw give them up early. Every
 * command goes through run, which reports failure as an Error value, so callers check the kind or
 * find no items.
 */
#include "server/directory/RedisDirectory.h"

#include "server/ServerLog.h"
#include "server/directory/DirectoryScripts.h"

#include <sstream>

namespace triada::server {

namespace {
const std::string kServers = "triada:servers";

struct ServerInfo {
    std::string host;
    int port = 0;
    long long players = 0;
    long long rooms = 0;
};

// Reads the fields in the order heartbeat writes them, as in "game1 5055 7 2". The port check
// keeps the later cast to uint16_t from wrapping.
bool parseInfo(const std::string& text, ServerInfo& info) {
    std::istringstream in(text);
    return static_cast<bool>(in >> info.host >> info.port >> info.players >> info.rooms) && info.port > 0 &&
           info.port < 65536;
}
} // namespace

RedisDirectory::RedisDirectory(const std::string& redisHost, uint16_t redisPort, std::string host, uint16_t port, int ttl)
    : link_(redisHost, redisPort), host_(std::move(host)), port_(port), ttl_(ttl), pick_(std::random_device{}()) {
    std::mt19937_64 rng(std::random_device{}());
    std::ostringstream id;
    id << std::hex << rng();
    id_ = id.str();
}

// Each byte becomes two digits, so "Ab" gives triada:room:4162. The unsigned char keeps bytes
// above 127 from becoming negative indexes into kHex.
std::string RedisDirectory::roomKey(const std::string& name) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key = "triada:room:";
    for (unsigned char c : name) {
        key += kHex[c >> 4];
        key += kHex[c & 15];
    }
    return key;
}

RedisValue RedisDirectory::run(const std::vector<std::string>& args) {
    RedisValue v = link_.run(args);
    bool ok = v.kind != RedisValue::Kind::Error;
    // Logs only when the state flips, so an outage gives one warning, not one per command. As
    // reachable_ starts false, a first command that fails logs nothing.
    if (ok != reachable_) {
        if (ok) ServerLog::info("room directory at " + link_.address() + " reached");
        else ServerLog::warning("room directory: " + v.text);
    }
    reachable_ = ok;
    return v;
}

bool RedisDirectory::claim(const std::string& name, std::string& why) {
    RedisValue v = run({"SET", roomKey(name), id_, "NX", "EX", std::to_string(ttl_)});
    // SET with NX answers OK when the key was free and nil when it exists, even if this server
    // holds it.
    if (v.kind == RedisValue::Kind::String) return true;
    why = v.kind == RedisValue::Kind::Nil ? "a room named '" + name + "' already exists"
                                          : "the room directory cannot be reached";
    return false;
}

void RedisDirectory::release(const std::string& name) {
    run({"EVAL", scripts::kRelease, "2", roomKey(name), openKey(), id_, name});
}

std::optional<RemoteRoom> RedisDirectory::openElsewhere() {
    RedisValue v = run({"EVAL", scripts::kOpenRooms, "1", kServers, id_, "64"});
    std::vector<RemoteRoom> found;
    // The reply is flat, info then name; an Error has no items and ends as nullopt.
    for (size_t i = 0; i + 1 < v.items.size(); i += 2) {
        ServerInfo info;
        if (!parseInfo(v.items[i].text, info)) continue;
        found.push_back({v.items[i + 1].text, info.host, static_cast<uint16_t>(info.port)});
    }
    if (found.empty()) return std::nullopt;
    return found[std::uniform_int_distribution<size_t>(0, found.size() - 1)(pick_)];
}

bool RedisDirectory::heartbeat(const std::vector<RoomSeats>& rooms, int players) {
    // EVAL needs the key count first: two rooms make five keys. The script pairs KEYS[4] with
    // ARGV[4] and ARGV[5], so both loops must walk the rooms in the same order.
    std::vector<std::string> args = {"EVAL", scripts::kHeartbeat, std::to_string(3 + rooms.size()), kServers,
                                     serverKey(), openKey()};
    for (const RoomSeats& r : rooms) args.push_back(roomKey(r.name));
    args.push_back(id_);
    args.push_back(std::to_string(ttl_));
    args.push_back(host_ + " " + std::to_string(port_) + " " + std::to_string(players) + " " +
                   std::to_string(rooms.size()));
    for (const RoomSeats& r : rooms) {
        args.push_back(r.name);
        args.push_back(std::to_string(r.freePlaces));
    }
    RedisValue v = run(args);
    for (const RedisValue& lost : v.items)
        ServerLog::warning("room directory: the name '" + lost.text + "' is held by another server now");
    return v.kind != RedisValue::Kind::Error;
}

void RedisDirectory::withdraw(const std::vector<RoomSeats>& rooms) {
    std::vector<std::string> args = {"EVAL", scripts::kWithdraw, std::to_string(3 + rooms.size()), kServers,
                                     serverKey(), openKey()};
    for (const RoomSeats& r : rooms) args.push_back(roomKey(r.name));
    args.push_back(id_);
    run(args);
}

FleetTotals RedisDirectory::fleet() {
    FleetTotals t;
    RedisValue v = run({"EVAL", scripts::kLiveServers, "1", kServers});
    for (const RedisValue& item : v.items) {
        ServerInfo info;
        if (!parseInfo(item.text, info)) continue;
        ++t.servers;
        t.players += info.players;
        t.rooms += info.rooms;
    }
    return t;
}

} // namespace triada::server
