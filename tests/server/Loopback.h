/*
 * Runs a room server and its clients in one thread, so network tests need no second process.
 * Nothing moves unless a test pumps: each round services the server, then every client, whose
 * callbacks record what they heard in the Peer's fields. Tests send through a Peer's connection,
 * then wait with a condition on those records.
 */
#pragma once

#include "platform/net/RoomConnection.h"
#include "server/EnetServer.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace triada::test {

// A client of the room server with what it heard recorded.
struct Peer {
    RoomConnection conn;
    bool welcomed = false;
    std::string disconnectReason;
    int joined = 0;
    int left = 0;
    std::vector<std::pair<RoomOperation, std::string>> failures;
    std::vector<NetPlayer> entered;
    std::vector<NetPlayer> leftPlayers;
    std::vector<std::string> scenes;
    std::vector<NetObjectInfo> instantiated;
    std::vector<int> destroyed;
    std::vector<NetState> states;
    std::vector<std::array<int, 3>> hits;

    // The callbacks capture this, so a Peer must stay at one address for as long as its connection
    // can raise events.
    Peer() {
        auto& e = conn.events;
        e.connected = [this] { welcomed = true; };
        // An empty reason is stored as "?", so a non-empty disconnectReason always means the
        // disconnect was heard.
        e.disconnected = [this](const std::string& r) { disconnectReason = r.empty() ? "?" : r; };
        e.joinedRoom = [this] { ++joined; };
        e.leftRoom = [this] { ++left; };
        e.operationFailed = [this](RoomOperation op, const std::string& r) { failures.emplace_back(op, r); };
        e.playerEntered = [this](const NetPlayer& p) { entered.push_back(p); };
        e.playerLeft = [this](const NetPlayer& p) { leftPlayers.push_back(p); };
        e.loadScene = [this](const std::string& s) { scenes.push_back(s); };
        e.instantiated = [this](const NetObjectInfo& o) { instantiated.push_back(o); };
        e.destroyed = [this](int id) { destroyed.push_back(id); };
        e.state = [this](const NetState& s) { states.push_back(s); };
        e.hit = [this](int v, int d, int f) { hits.push_back({v, d, f}); };
    }
};

// One room server on a free loopback port, pumped on the test's thread together with its clients.
// Runs `pump` until `done` holds; false after `seconds`.
inline bool pumpUntil(const std::function<void()>& pump, const std::function<bool()>& done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the first pump and again after the last one, so a result that
    // arrives just as time runs out still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        pump();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
}

class Loopback {
public:
    explicit Loopback(server::RoomRules rules = {}) : server_("127.0.0.1", 0, std::move(rules)) {}

    server::EnetServer& server() { return server_; }

    Peer& add(const std::string& nickname, const std::string& version = "2") {
        // Held by pointer, so references handed out earlier survive when the vector grows.
        peers_.push_back(std::make_unique<Peer>());
        // This only starts the connection; the welcome arrives during later pumps.
        peers_.back()->conn.connect("127.0.0.1", server_.port(), version, nickname);
        return *peers_.back();
    }
    // A connected client, welcomed by the server.
    Peer& connect(const std::string& nickname) {
        Peer& p = add(nickname);
        until([&] { return p.welcomed; });
        return p;
    }
    void pumpOnce() {
        server_.pump(0);
        for (auto& p : peers_) p->conn.service(0);
    }
    // Pumps until `done` holds; false after `seconds`.
    bool until(const std::function<bool()>& done, double seconds = 3.0) {
        return pumpUntil([this] { pumpOnce(); }, done, seconds);
    }
    void pumpFor(double seconds) {
        // The condition never holds, so this runs for the full time, which suits checking that
        // something does not arrive.
        until([] { return false; }, seconds);
    }

private:
    // Declared before the peers, so it is destroyed after them.
    server::EnetServer server_;
    std::vector<std::unique_ptr<Peer>> peers_;
};

} // namespace triada::test
