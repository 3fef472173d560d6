#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace triada::server {

using ClientId = uint32_t;

// Where the room logic's replies go: the ENet host in the server, a recorder in the fuzzer.
class Outbox {
public:
    virtual ~Outbox() = default;
    virtual void send(ClientId to, const std::vector<uint8_t>& bytes, bool reliable) = 0;
    // Closes the connection once what was sent to it has gone out.
    virtual void close(ClientId who, const std::string& reason) = 0;
    // Lets the connection go at once, telling it nothing: it never said who it is. Its address
    // is kept out for a while.
    virtual void drop(ClientId who, const std::string& reason) { close(who, reason); }
    // Closes the connection and keeps its address out for a while, longer each time.
    virtual void closeAndBackOff(ClientId who, const std::string& reason) { close(who, reason); }
};

} // namespace triada::server
