/*
 * Finds, counts and removes the members of a room and picks its next master, by plain searches
 * through the member list in join order.
 */
#include "server/Room.h"

#include <algorithm>

namespace triada::server {

Room::Member* Room::member(int actor) {
    for (Member& m : members)
        if (m.actor == actor) return &m;
    return nullptr;
}

Room::Member* Room::memberByClient(ClientId client) {
    // A kept place still carries the id of the connection that left it, so inactive members are
    // skipped.
    for (Member& m : members)
        if (m.client == client && m.active) return &m;
    return nullptr;
}

int Room::activeCount() const {
    return static_cast<int>(std::count_if(members.begin(), members.end(), [](const Member& m) { return m.active; }));
}

int Room::nextMaster(int actor) const {
    auto at = std::find_if(members.begin(), members.end(), [actor](const Member& m) { return m.actor == actor; });
    // With members 1, 2 and 3, actor 2 is followed by 3, then 1. An actor already removed is not
    // found, so the search starts at the front.
    size_t start = at == members.end() ? 0 : static_cast<size_t>(at - members.begin()) + 1;
    for (size_t k = 0; k < members.size(); ++k) {
        const Member& m = members[(start + k) % members.size()];
        if (m.active && m.actor != actor) return m.actor;
    }
    return 0;
}

std::vector<int> Room::removeMember(int actor) {
    std::vector<int> gone;
    for (auto it = objects.begin(); it != objects.end();) {
        if (it->second.owner == actor) {
            gone.push_back(it->first);
            it = objects.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(members, [actor](const Member& m) { return m.actor == actor; });
    return gone;
}

} // namespace triada::server
