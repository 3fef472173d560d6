#pragma once

#include <cstdint>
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
// that runs alone has none: its own rooms are all there is.
class RoomDirectory {
public:
    virtual ~RoomDirectory() = default;
    // Takes the name for this server across the fleet; false when another server holds it or
    // the directory cannot be asked (`why` says which).
    virtual bool claim(const std::string& name, std::string& why) = 0;
    virtual void release(const std::string& name) = 0;
    // An open room on another server, when there is one.
    virtual std::optional<RemoteRoom> openElsewhere() = 0;
};

} // namespace triada::server
