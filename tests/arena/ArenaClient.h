#pragma once

#include "game/HeadlessGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/PointerDispatch.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/net/RoomClient.h"
#include "server/EnetServer.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace triada::test {

// One player's game: a headless engine with the game's modules and its own store, talking to
// the room server at `port`.
struct ArenaClient {
    HeadlessGame game;
    MemoryPreferencesStore& prefs = game.prefs;
    Engine& engine = game.engine;
    SceneLoader& loader = game.loader;

    ArenaClient(uint16_t port, unsigned long long seed) : game(TRIADA_TEST_ASSETS, withServer(port)) {
        engine.random().seed(seed);
    }

    const std::string& scene() { return engine.scenes().activeSceneName(); }
    GameObject* obj(const std::string& name) { return engine.world().find(name); }
    template <class T> T* one() { return engine.world().findBehaviour<T>(); }
    template <class T> std::vector<T*> all() { return engine.world().findBehaviours<T>(); }
    RoomClient& room() { return *RoomClient::of(engine); }

    void click(const std::string& name) {
        GameObject* o = obj(name);
        if (!o) throw std::runtime_error("no active object '" + name + "' in " + scene());
        PointerEvent ev;
        dispatchPointer(*o, PointerPhase::Down, ev);
        dispatchPointer(*o, PointerPhase::Up, ev);
        dispatchPointer(*o, PointerPhase::Click, ev);
    }
    void press(const std::string& name, bool down) {
        PointerEvent ev;
        dispatchPointer(*obj(name), down ? PointerPhase::Down : PointerPhase::Up, ev);
    }

    static AppOptions withServer(uint16_t port) {
        AppOptions opt;
        opt.server = "127.0.0.1:" + std::to_string(port);
        return opt;
    }
};

// A room server on a free loopback port and the players' games, stepped together frame by
// frame at 50 fps of game time, paced to the wall clock so the network keeps up.
struct ArenaNet {
    static constexpr double kDt = 0.02;
    // Wall time a frame takes, as a share of its game time: a quarter keeps the tests quick,
    // 1 plays at the speed of a real game (as the room server's own timing assumes).
    double pace = 0.25;
    server::EnetServer server;
    std::vector<std::unique_ptr<ArenaClient>> clients;

    explicit ArenaNet(int players, server::RoomRules rules = {}) : server("127.0.0.1", 0, rules) {
        for (int i = 0; i < players; ++i) {
            clients.push_back(std::make_unique<ArenaClient>(server.port(), 100 + i));
        }
    }
    ArenaClient& operator[](size_t i) { return *clients[i]; }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kDt * pace);
            server.pump(0);
            for (auto& c : clients) c->engine.frame(kDt);
            server.pump(0);
            std::this_thread::sleep_until(until);
        }
    }
    // Steps until `done` holds; false after `maxFrames`.
    bool until(const std::function<bool()>& done, int maxFrames = 500) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
};

} // namespace triada::test
