#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace triada::server {

// An open room held by another server of the fleet.
struct RemoteRoom {
    std::string name;
    std::string host;
    uint16_t port = 0;
};

// Where a server of a fleet asks whether a room name is free and where an open room is. A server
// that runs alone has none: its own rooms are all there is. Nothing here may wait on the
// directory: the room loop calls it.
class RoomDirectory {
public:
    // Whether the name was taken for this server; `why` says why not. `now` is the loop's time.
    using Claimed = std::function<void(bool taken, const std::string& why, double now)>;
    // An open room on another server, or none.
    using Found = std::function<void(const std::optional<RemoteRoom>& room, double now)>;

    virtual ~RoomDirectory() = default;
    // Asks to take the name for this server across the fleet; `done` hears the answer later, on
    // the room loop's thread (false when another server holds it or the directory cannot be asked).
    virtual void claim(const std::string& name, Claimed done) = 0;
    virtual void release(const std::string& name) = 0;
    // Looks for an open room on another server; `done` hears it later, on the loop's thread.
    virtual void findOpen(Found done) = 0;
};

} // namespace triada::server
