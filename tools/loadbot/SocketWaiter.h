#pragma once

#include <cstddef>
#include <vector>

namespace triada::loadbot {

// Waits on the sockets of many players at once (epoll), so a thread of a thousand players
// services only those with something to read instead of asking every socket in turn.
class SocketWaiter {
public:
    SocketWaiter();
    ~SocketWaiter();
    SocketWaiter(const SocketWaiter&) = delete;
    SocketWaiter& operator=(const SocketWaiter&) = delete;

    // Watches `fd` for player `index`. A closed socket leaves the set by itself; a player whose
    // socket changed is watched again under the new one.
    void watch(int fd, size_t index);
    // Waits at most `timeoutMs` and appends the players whose sockets are readable.
    void wait(int timeoutMs, std::vector<size_t>& ready);

private:
    int epoll_ = -1;
};

} // namespace triada::loadbot
