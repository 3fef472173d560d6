#pragma once

#include "server/FloodWatch.h"
#include "server/Outbox.h"
#include "server/RoomDirectory.h"
#include "server/RateLimiter.h"
#include "server/RoomRules.h"
#include "server/Room.h"
#include "server/ServerStats.h"
#include "server/UpstreamStates.h"
#include "server/rules/HitPolicy.h"

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace triada::wire {
struct Envelope;
}

namespace triada::server {


// The rooms and their rules, apart from the transport: fed the bytes each connection sends,
// it answers through the outbox. Every message passes the size and rate limits and the
// verifier before any field is read.
class RoomLogic {
public:
    RoomLogic(Outbox& out, RoomRules rules);

    void connected(ClientId client, double now);
    void disconnected(ClientId client, double now);
    void receive(ClientId client, const uint8_t* data, size_t size, double now);
    // Expires inactive members and closes rooms left empty.
    void tick(double now);
    // The transport refused a message for its size before it reached the logic.
    void refusedSize() { ++stats_.oversized; }
    // Sends the bundles that waited `bundleWait` for a member's state.
    void flushBundles(double now);
    // Arrival times of the states sent out since the last call, for the relay delay figures.
    std::vector<double> takeRelayed() { return std::exchange(relayed_, {}); }

    // With a directory, room names are the fleet's and a random join may be sent elsewhere.
    void setDirectory(RoomDirectory* directory) { directory_ = directory; }

    const ServerStats& stats() const { return stats_; }
    const std::map<std::string, Room>& rooms() const { return rooms_; }
    size_t clientCount() const { return clients_.size(); }
    // The connection said a Hello the server took.
    bool welcomed(ClientId client) const {
        auto it = clients_.find(client);
        return it != clients_.end() && it->second.welcomed;
    }

private:
    struct Client {
        ClientId id = 0;
        bool welcomed = false;
        std::string nickname;
        std::string room;   // empty: in no room
        int actor = 0;
        RateLimiter limiter;
        int malformed = 0;
        double connectedAt = 0;
        FloodWatch flood;
    };

    void dispatch(Client& c, const wire::Envelope& env, double now);
    // Counts a message that could not be read; enough of them close the connection.
    void malformedFrom(Client& c);
    void hello(Client& c, const wire::Envelope& env);
    void setNickname(Client& c, const wire::Envelope& env);
    void createRoom(Client& c, const wire::Envelope& env, double now);
    void openRoom(Client& c, const std::string& name, int maxPlayers, double now);
    void joinRandom(Client& c, double now);
    void rejoin(Client& c, const wire::Envelope& env, double now);
    void joinNamed(Client& c, const wire::Envelope& env, double now);
    void redirect(Client& c, const RemoteRoom& room);
    void leave(Client& c, bool keepInactive, double now);
    void loadScene(Client& c, const wire::Envelope& env);
    void instantiate(Client& c, const wire::Envelope& env);
    // An owner's state, in a frame of its own outside the envelope.
    void stateFrame(Client& c, const uint8_t* data, size_t size, double now);
    void flushBundle(Room& room, double now);
    void hit(Client& c, const wire::Envelope& env, double now);
    void spawnEvent(Client& c, const wire::Envelope& env);
    // Connections that have not said Hello in time are let go.
    void dropSilent(double now);
    // A sender over its rate for too long is closed and kept out for a while.
    void noteRefused(Client& c, double now);

    // Adds the client to the room as a new member and tells everyone.
    void enter(Client& c, Room& room, double now);
    void sendJoined(Client& c, Room& room, const Room::Member& me);
    std::vector<uint8_t> joinedMessage(Room& room, const Room::Member& me, bool withObjects) const;
    void failed(Client& c, int operation, const std::string& reason);
    // Leaves the room, for good when `keepInactive` is false.
    void depart(Room& room, int actor, bool keepInactive, double now);
    void closeIfEmpty(const std::string& name);
    Room* roomOf(Client& c);
    void broadcast(Room& room, const std::vector<uint8_t>& bytes, bool reliable, int exceptActor = 0);

    Outbox& out_;
    RoomRules rules_;
    HitPolicy hits_;
    ServerStats stats_;
    std::map<ClientId, Client> clients_;
    std::map<std::string, Room> rooms_;
    std::mt19937_64 tokens_;
    RoomDirectory* directory_ = nullptr;
    std::set<std::string> claiming_;   // names asked of the directory, not answered yet
    std::vector<double> relayed_;
    UpstreamStates upstream_;
    // Rooms holding states for their next bundle: the loop looks only at these each turn.
    std::set<Room*> waiting_;
};

} // namespace triada::server
