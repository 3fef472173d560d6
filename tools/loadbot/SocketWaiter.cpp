/*
 * Keeps one epoll instance for the object's lifetime, tags each socket with its player's index and
 * hands back the indexes of ready sockets.
 */
#include "tools/loadbot/SocketWaiter.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <stdexcept>

namespace triada::loadbot {

SocketWaiter::SocketWaiter() : epoll_(epoll_create1(EPOLL_CLOEXEC)) {
    if (epoll_ < 0) throw std::runtime_error("triada-loadbot: no epoll instance");
}

SocketWaiter::~SocketWaiter() {
    close(epoll_);
}

void SocketWaiter::watch(int fd, size_t index) {
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = index;
    // ADD fails for a descriptor already in the set; MOD then gives it the new index.
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev) != 0) epoll_ctl(epoll_, EPOLL_CTL_MOD, fd, &ev);
}

void SocketWaiter::wait(int timeoutMs, std::vector<size_t>& ready) {
    epoll_event events[256];
    int n = epoll_wait(epoll_, events, 256, timeoutMs);
    // A failed wait returns -1 and appends nothing. Sockets beyond 256 stay ready for the next
    // call.
    for (int i = 0; i < n; ++i) ready.push_back(static_cast<size_t>(events[i].data.u64));
}

} // namespace triada::loadbot
