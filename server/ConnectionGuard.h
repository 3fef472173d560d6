#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

typedef struct _ENetHost ENetHost;
typedef struct _ENetEvent ENetEvent;

namespace triada::server {

// Keeps the connection table for players: ENet's sizes cut to what the protocol needs, a cap on
// the places one address holds, half-open connects let go after `pendingFor` seconds, and the
// addresses of flooders, of connects left half-open and of connections that said no Hello kept
// out for a while (2 s, doubling to a minute while it goes on), so they cannot take back at once
// the places they were let go from. It reads every datagram before ENet does, to count the
// messages refused for their size and to drop the connects of addresses kept out.
class ConnectionGuard {
public:
    static constexpr double kFirstBackOff = 2;
    static constexpr double kLongestBackOff = 60;
    // Connections of one address let go half-open or silent within `kLetGoWindow` seconds before
    // the address is kept out: one slow handshake behind a shared address keeps nobody out.
    static constexpr int kLetGoBeforeBackOff = 4;
    static constexpr double kLetGoWindow = 10;
    // Connections one address may hold at once beyond those that said their Hello, half-open
    // ones included, once three quarters of the table are taken: a player says it within a
    // round trip, so connections that keep silent cannot take the places a full table has left.
    static constexpr int kUnwelcomedPerAddress = 2;

    ConnectionGuard(ENetHost* host, int perAddress, double pendingFor, std::function<void()> refusedSize);

    // Runs `service` (which calls into ENet) with this guard reading the datagrams.
    template <class F> auto watching(F service) {
        current_ = this;
        auto result = service();
        current_ = nullptr;
        return result;
    }
    // Lets go the connects that never completed in time (and forgets old penalties).
    void reapHalfOpen(double now);
    // Keeps the address out, for longer each time it is closed.
    void backOff(uint32_t address, double now);
    // A connection of the address was let go half-open or for saying no Hello. With no cap per
    // address (a load run from one machine) nobody is kept out for it.
    void letGo(uint32_t address, double now);
    bool keptOut(uint32_t address, double now) const;
    // A connection of the address said its Hello, or one that had said it closed. With no cap
    // per address nothing is counted.
    void welcomed(uint32_t address);
    void welcomedGone(uint32_t address);
    uint64_t refusedConnects() const { return refusedConnects_; }
    uint64_t halfOpenLetGo() const { return halfOpenLetGo_; }

private:
    static int intercept(ENetHost* host, ENetEvent* event);
    void forgetOld(double now);
    // Lets ENet take a connect of the address only below its welcomed connections and a few.
    void capUnwelcomed(uint32_t address);
    // True when the datagram is to be dropped before ENet sees it.
    bool inspect(const uint8_t* data, size_t size, uint32_t from, uint16_t port);

    struct Penalty {
        double until = 0;
        double length = 0;
        int letGo = 0;          // in the window that began at `letGoSince`
        double letGoSince = 0;
    };
    static thread_local ConnectionGuard* current_;
    ENetHost* host_;
    bool perAddressCap_;
    int perAddress_;
    double pendingFor_;
    std::function<void()> refusedSize_;
    std::vector<double> pendingSince_;   // per peer slot; negative while not pending
    std::map<uint32_t, Penalty> penalties_;
    std::map<uint32_t, int> welcomed_;   // by address, while above 0
    // Refuses a message once however often its first fragment is sent again.
    void refuse(uint64_t sender, uint8_t channel, uint16_t sequence);
    uint64_t refusedConnects_ = 0;
    uint64_t halfOpenLetGo_ = 0;
    std::set<std::tuple<uint64_t, uint8_t, uint16_t>> refused_;
};

} // namespace triada::server
