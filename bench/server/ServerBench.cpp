// Load on one room server: players in rooms of five, each owner streaming its hero at 20 Hz.
// Reports the server thread's CPU share and the players one core would hold at that rate, the
// p99 delay from an owner's send to a receiver's arrival (on a probe room serviced on its own
// thread), and the bytes a probe player sends and receives per second.
//
//     build/bench/server/server_bench [players=2000] [seconds=10]

#include "platform/net/RoomConnection.h"
#include "server/EnetServer.h"
#include "server/ServerLog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace triada;
using Clock = std::chrono::steady_clock;

namespace {

double seconds() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

double threadCpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// A group of players serviced on one thread: joins them into rooms, then streams at 20 Hz.
struct Group {
    std::vector<std::unique_ptr<RoomConnection>> players;
    std::vector<double> delays;
    // Probe only: (view, step along x) -> send time. A state's number is the room's tick, so the
    // position tells which one was sent when.
    std::map<std::pair<int, long>, double> sentAt;
    bool probe = false;
    int joined = 0;

    std::vector<std::string> names;

    void add(int n, const std::string& prefix) {
        for (int i = 0; i < n; ++i) {
            auto c = std::make_unique<RoomConnection>();
            c->events.joinedRoom = [this] { ++joined; };
            c->events.state = [this](const NetState& s) {
                if (!probe) return;
                auto it = sentAt.find({s.viewId, std::lround(s.position.x * 10) % 100});
                if (it != sentAt.end()) delays.push_back(seconds() - it->second);
            };
            names.push_back(prefix + std::to_string(i));
            players.push_back(std::move(c));
        }
    }
    void service() {
        for (auto& p : players) p->service(0);
    }
};

// Connects every player, a wave at a time: two thousand connects at once overflow the server
// socket's receive buffer, and a client whose connect is lost gives up after 3 s. A player who
// gave up tries again. False when some player is still out after every try.
bool connectAll(std::vector<Group>& groups, uint16_t port, const std::function<void(double, const std::function<bool()>&)>& pumpAll) {
    const size_t kWave = 100;
    const int kTries = 4;
    std::vector<std::pair<RoomConnection*, const std::string*>> all;
    for (Group& g : groups)
        for (size_t i = 0; i < g.players.size(); ++i) all.emplace_back(g.players[i].get(), &g.names[i]);
    for (size_t from = 0; from < all.size(); from += kWave) {
        size_t to = std::min(all.size(), from + kWave);
        auto waveIn = [&] {
            for (size_t i = from; i < to; ++i)
                if (!all[i].first->connected()) return false;
            return true;
        };
        for (int attempt = 0; attempt < kTries && !waveIn(); ++attempt) {
            for (size_t i = from; i < to; ++i)
                if (!all[i].first->connected() && !all[i].first->connecting())
                    all[i].first->connect("127.0.0.1", port, "2", *all[i].second);
            pumpAll(4, waveIn);
        }
        if (!waveIn()) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int players = argc > 1 ? std::atoi(argv[1]) : 2000;
    double duration = argc > 2 ? std::atof(argv[2]) : 10.0;
    players = std::max(5, players / 5 * 5);
    server::ServerLog::setLevel(server::ServerLog::Level::Warning);

    server::RoomRules rules;
    rules.maxConnections = 4000;
    rules.connectionsPerAddress = 0; // every player of the bench comes from loopback
    server::EnetServer srv("127.0.0.1", 0, rules);
    std::atomic<bool> stop{false};
    std::atomic<double> serverCpu{0};
    std::atomic<bool> measuring{false};
    std::thread serverThread([&] {
        double cpuAtStart = 0;
        bool was = false;
        while (!stop) {
            srv.pump(1);
            if (measuring && !was) cpuAtStart = threadCpu();
            if (!measuring && was) serverCpu = threadCpu() - cpuAtStart;
            was = measuring;
        }
    });

    // One probe room on its own thread; the rest of the load on two threads.
    const int loadThreads = 2;
    std::vector<Group> groups(1 + loadThreads);
    groups[0].probe = true;
    groups[0].add(5, "Probe");
    int rest = players - 5;
    for (int t = 0; t < loadThreads; ++t) groups[1 + t].add(rest / loadThreads + (t == 0 ? rest % loadThreads : 0), "P" + std::to_string(t) + "_");

    auto pumpAll = [&](double secs, const std::function<bool()>& done) {
        double end = seconds() + secs;
        while (seconds() < end && !done())
            for (Group& g : groups) g.service();
    };
    if (!connectAll(groups, srv.port(), pumpAll)) {
        std::fprintf(stderr, "server_bench: some players could not connect\n");
        stop = true;
        serverThread.join();
        return 1;
    }

    // Rooms of five: the first of every five creates, the next four join at random.
    std::vector<RoomConnection*> all;
    for (Group& g : groups)
        for (auto& p : g.players) all.push_back(p.get());
    auto fivesIn = [&](size_t i) {
        for (size_t k = 0; k < 5 && i + k < all.size(); ++k)
            if (!all[i + k]->inRoom()) return false;
        return true;
    };
    for (size_t i = 0; i < all.size(); i += 5) {
        all[i]->createRoom("Room " + std::to_string(i / 5), 5);
        pumpAll(5, [&] { return all[i]->inRoom(); });
        for (size_t k = 1; k < 5 && i + k < all.size(); ++k) all[i + k]->joinRandomRoom();
        pumpAll(5, [&] { return fivesIn(i); });
        // One room that could not be made leaves the rest waiting in vain: stop here instead.
        if (!fivesIn(i)) {
            std::fprintf(stderr, "server_bench: room %zu was not made (a player lost its connection?)\n", i / 5);
            stop = true;
            serverThread.join();
            return 1;
        }
    }
    for (RoomConnection* c : all) c->instantiate({c->actor() * 1000 + 1, c->actor(), "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
    pumpAll(2, [] { return false; });

    // 20 Hz from every owner, each group on its own thread.
    uint64_t probeSent0 = 0, probeReceived0 = 0;
    for (auto& p : groups[0].players) {
        probeSent0 += p->bytesSent();
        probeReceived0 += p->bytesReceived();
    }
    measuring = true;
    double t0 = seconds();
    std::vector<std::thread> threads;
    for (Group& g : groups)
        threads.emplace_back([&g, duration] {
            double start = seconds();
            double next = start;
            uint32_t seq = 0;
            while (seconds() - start < duration) {
                if (seconds() >= next) {
                    ++seq;
                    for (auto& p : g.players) {
                        NetState s;
                        s.viewId = p->actor() * 1000 + 1;
                        s.seq = seq;
                        s.position = {static_cast<float>(seq % 100) * 0.1f, -2.5f, 0};
                        s.scale = {2.150412f, 2.150413f, 1};
                        s.animBools = 1;
                        // A hero's health and death count change now and then: once a second here.
                        if (seq % 20 == 1) s.values = {100, 0, static_cast<int>(seq / 20)};
                        if (g.probe) g.sentAt[{s.viewId, static_cast<long>(seq % 100)}] = seconds();
                        p->sendState(s);
                    }
                    next += 0.05;
                }
                g.service();
            }
        });
    for (auto& t : threads) t.join();
    double elapsed = seconds() - t0;
    measuring = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    uint64_t probeSent = 0, probeReceived = 0;
    for (auto& p : groups[0].players) {
        probeSent += p->bytesSent();
        probeReceived += p->bytesReceived();
    }
    stop = true;
    serverThread.join();

    std::vector<double>& d = groups[0].delays;
    std::sort(d.begin(), d.end());
    double p50 = d.empty() ? 0 : d[d.size() / 2];
    double p99 = d.empty() ? 0 : d[std::min(d.size() - 1, d.size() * 99 / 100)];
    double cpuShare = serverCpu / elapsed;
    std::printf("players %d in %d rooms of 5, %.1f s at 20 Hz\n", players, players / 5, elapsed);
    std::printf("server thread CPU: %.1f%% of one core -> about %.0f players per core\n", cpuShare * 100,
                cpuShare > 0 ? players / cpuShare : 0.0);
    std::printf("relay delay on the probe room: p50 %.2f ms, p99 %.2f ms (%zu states)\n", p50 * 1e3, p99 * 1e3, d.size());
    double sent = (probeSent - probeSent0) / elapsed / 5.0, received = (probeReceived - probeReceived0) / elapsed / 5.0;
    std::printf("probe player traffic: %.0f bytes/s (sent + received, ENet payload and headers): %.0f sent, %.0f received\n",
                sent + received, sent, received);
    std::printf("server dropped: %llu rate-limited, %llu foreign\n",
                static_cast<unsigned long long>(srv.logic().stats().rateLimited),
                static_cast<unsigned long long>(srv.logic().stats().foreignStates));
    return 0;
}
