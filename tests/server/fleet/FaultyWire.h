/*
 * Relays UDP between one client and a server through two loopback sockets, spoiling the traffic on
 * the way. The relay thread reads a socket, take drops the datagram or queues it with a due time,
 * and the loop sends it out of the other socket once that time has come. The queue, the random
 * generator and the client's address are touched by that thread alone; callers steer it only
 * through the atomic cut_ and stop_ flags.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <queue>
#include <random>
#include <thread>
#include <vector>

namespace triada::test {

// A bad network between one client and a server: a UDP relay on loopback that delays every
// datagram by `delay` ± `jitter` seconds (evenly spread, so datagrams may overtake each other),
// loses `loss` of them in each direction, and drops everything while cut.
class FaultyWire {
public:
    FaultyWire(uint16_t serverPort, double delay, double jitter, double loss, unsigned seed)
        : delay_(delay), jitter_(jitter), loss_(loss), rng_(seed) {
        front_ = bound(0);
        back_ = bound(0);
        server_.sin_family = AF_INET;
        server_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        server_.sin_port = htons(serverPort);
        thread_ = std::thread([this] { loop(); });
    }
    ~FaultyWire() {
        stop_ = true;
        // Joined before the sockets close, so the loop never uses a closed descriptor; datagrams
        // still queued are discarded.
        thread_.join();
        close(front_);
        close(back_);
    }
    FaultyWire(const FaultyWire&) = delete;
    FaultyWire& operator=(const FaultyWire&) = delete;

    // The port the client connects to instead of the server's.
    uint16_t port() const {
        sockaddr_in a{};
        socklen_t len = sizeof a;
        getsockname(front_, reinterpret_cast<sockaddr*>(&a), &len);
        return ntohs(a.sin_port);
    }
    // Affects arrivals only: datagrams already queued still go out when due.
    void cut(bool on) { cut_ = on; }

private:
    struct Datagram {
        double due;
        bool toServer;
        std::vector<uint8_t> bytes;
        // With std::greater this puts the earliest due time on top of the queue.
        bool operator>(const Datagram& o) const { return due > o.due; }
    };

    static int bound(uint16_t port) {
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        return fd;
    }
    static double now() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    void take(int fd, bool toServer) {
        uint8_t buf[2048];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t n = recvfrom(fd, buf, sizeof buf, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &len);
        if (n <= 0) return;
        // The latest sender is where replies go, and it is noted even if its datagram is then
        // lost.
        if (toServer) client_ = from, haveClient_ = true;
        if (cut_ || std::uniform_real_distribution<double>(0, 1)(rng_) < loss_) return;
        // With a delay of 0.05 and a jitter of 0.02, this falls between 0.03 and 0.07 seconds.
        double d = delay_ + std::uniform_real_distribution<double>(-jitter_, jitter_)(rng_);
        queue_.push({now() + d, toServer, std::vector<uint8_t>(buf, buf + n)});
    }

    void loop() {
        while (!stop_) {
            pollfd fds[2] = {{front_, POLLIN, 0}, {back_, POLLIN, 0}};
            // The 1 ms timeout lets the loop look at due datagrams and stop_ even when nothing
            // arrives.
            poll(fds, 2, 1);
            if (fds[0].revents & POLLIN) take(front_, true);
            if (fds[1].revents & POLLIN) take(back_, false);
            double t = now();
            while (!queue_.empty() && queue_.top().due <= t) {
                const Datagram& d = queue_.top();
                // The server sees back_ as its client and answers there; the client gets replies
                // from front_, the port it connected to.
                if (d.toServer)
                    sendto(back_, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&server_), sizeof server_);
                else if (haveClient_)
                    sendto(front_, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&client_), sizeof client_);
                queue_.pop();
            }
        }
    }

    double delay_, jitter_, loss_;
    std::mt19937 rng_;
    int front_ = -1, back_ = -1;
    sockaddr_in server_{}, client_{};
    bool haveClient_ = false;
    std::atomic<bool> cut_{false}, stop_{false};
    std::priority_queue<Datagram, std::vector<Datagram>, std::greater<Datagram>> queue_;
    std::thread thread_;
};

} // namespace triada::test
