#pragma once

#include "server/Outbox.h"
#include "server/RoomBundle.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace triada::server {

// One arena room: its members in join order (inactive ones kept until their time runs out),
// the master client, the scene the master loaded and the networked objects.
struct Room {
    struct Member {
        int actor = 0;
        ClientId client = 0;
        std::string nickname;
        uint64_t token = 0;       // proves a returning player is the one who left
        bool active = true;
        double inactiveSince = 0;
    };
    struct Object {
        int viewId = 0;
        int owner = 0;
        std::string templateName;
        std::string scene;
        float position[3] = {0, 0, 0};
        float rotation[4] = {1, 0, 0, 0};
    };

    std::string name;
    int maxPlayers = 5;
    int master = 0;
    int nextActor = 1;
    std::string scene;
    std::vector<Member> members;
    std::map<int, Object> objects;
    RoomBundle bundle;

    Member* member(int actor);
    Member* memberByClient(ClientId client);
    int activeCount() const;
    // A place is free: the room takes a newcomer even while every member is away (their places
    // kept inactive), so its name stays usable after its players left.
    bool open() const { return static_cast<int>(members.size()) < maxPlayers; }
    // The first active member after `actor` in join order, wrapping round; 0 when none.
    int nextMaster(int actor) const;
    // Removes the member and the objects it owns; returns their view ids.
    std::vector<int> removeMember(int actor);
};

} // namespace triada::server
