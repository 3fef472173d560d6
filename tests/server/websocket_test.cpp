// The room server's WebSocket side: browser players share rooms with ENet players under the
// same limits, on a real server on loopback.
#include "server/Loopback.h"
#include "server/WsPlayer.h"
#include "server/fleet/FleetServer.h"
#include "server/metrics/MetricsParse.h"
#include "server/ws/WsServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cmath>

namespace triada::test {
namespace {

using namespace triada::wire;

// One server with both transports, pumped on the test's thread with its clients.
struct MixedServer {
    std::unique_ptr<server::FleetServer> fleet;
    std::vector<std::unique_ptr<Peer>> desks;
    std::vector<std::unique_ptr<WsPlayer>> browsers;

    explicit MixedServer(server::RoomRules rules = {}, server::FleetOptions fo = {}) {
        server::ServerOptions so;
        so.host = "127.0.0.1";
        so.port = 0;
        so.wsPort = 0;
        so.rules = std::move(rules);
        fleet = std::make_unique<server::FleetServer>(so, fo);
    }
    server::WsServer& ws() { return *fleet->webSocket(); }
    const server::ServerStats& stats() { return fleet->server().logic().stats(); }

    Peer& desk(const std::string& nickname) {
        desks.push_back(std::make_unique<Peer>());
        desks.back()->conn.connect("127.0.0.1", fleet->server().port(), "2", nickname);
        EXPECT_TRUE(until([&] { return desks.back()->welcomed; }));
        return *desks.back();
    }
    WsPlayer& browser(const std::string& from = "127.0.0.1", int receiveBuffer = 0) {
        browsers.push_back(std::make_unique<WsPlayer>(ws().port(), from, receiveBuffer));
        return *browsers.back();
    }
    void pumpOnce() {
        fleet->pump(0);
        for (auto& d : desks) d->conn.service(0);
        for (auto& b : browsers) b->poll();
    }
    bool until(const std::function<bool()>& done, double seconds = 3.0) {
        return pumpUntil([this] { pumpOnce(); }, done, seconds);
    }
};

std::vector<uint8_t> joinRoom(const std::string& name) {
    return encode(Body::JoinRoom, [&](auto& f) { return CreateJoinRoomDirect(f, name.c_str()); });
}
std::vector<uint8_t> instantiate(int viewId, int actor) {
    return encode(Body::Instantiate, [&](auto& f) {
        Vec3f p(0, 0, 0);
        Quatf q(1, 0, 0, 0);
        return CreateInstantiate(f, CreateNetObjectDirect(f, viewId, actor, "ArtNet", "Arcades", &p, &q));
    });
}
NetState state(int viewId, float x) {
    NetState s;
    s.viewId = viewId;
    s.position = {x, 0, 0};
    s.scale = {1, 1, 1};
    s.values = {100, 0, 0};
    return s;
}
std::vector<uint8_t> hit(int viewId, int damage, int actor) {
    return encode(Body::Hit, [&](auto& f) { return CreateHit(f, viewId, damage, actor); });
}

// A browser player in the room of a desktop one: it joins by name, and each sees the other's
// hero, its states and its hits.
TEST(WebSocket, BrowserAndDesktopShareARoom) {
    server::FleetOptions withMetrics;
    withMetrics.httpHost = "127.0.0.1";
    withMetrics.httpPort = 0;
    MixedServer net({}, withMetrics);
    Peer& desk = net.desk("Desk");
    desk.conn.createRoom("Arcades", 5);
    ASSERT_TRUE(net.until([&] { return desk.joined == 1; }));
    int deskHero = desk.conn.actor() * 1000 + 1;
    desk.conn.instantiate({deskHero, 0, "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});

    WsPlayer& web = net.browser();
    ASSERT_TRUE(net.until([&] { return web.open; }));
    web.hello("Web");
    ASSERT_TRUE(net.until([&] { return !web.heard(Body::Welcome).empty(); }));
    web.send(joinRoom("Arcades"));
    ASSERT_TRUE(net.until([&] { return !web.heard(Body::JoinedRoom).empty(); }));
    const JoinedRoom* joined = web.heard(Body::JoinedRoom)[0]->body_as_JoinedRoom();
    int webActor = joined->actor();
    ASSERT_TRUE(joined->objects() && joined->objects()->size() == 1u);
    EXPECT_EQ(joined->objects()->Get(0)->view_id(), deskHero);
    int webHero = webActor * 1000 + 1;
    web.send(instantiate(webHero, webActor));
    ASSERT_TRUE(net.until([&] { return desk.instantiated.size() == 1; }));
    EXPECT_EQ(desk.instantiated[0].viewId, webHero);
    ASSERT_EQ(desk.entered.size(), 1u);
    EXPECT_EQ(desk.entered[0].nickname, "Web");

    for (int i = 1; i <= 3; ++i) {
        web.sendState(state(webHero, 0.5f * static_cast<float>(i)));
        desk.conn.sendState(state(deskHero, static_cast<float>(i)));
        net.until([] { return false; }, 0.06);
    }
    ASSERT_TRUE(net.until([&] {
        auto seen = web.states();
        return !desk.states.empty() && desk.states.back().position.x == 1.5f && !seen.empty() &&
               seen.back().viewId == deskHero && seen.back().position.x == 3.0f;
    }));
    EXPECT_EQ(desk.states.back().viewId, webHero);
    web.send(hit(deskHero, 10, webActor));
    desk.conn.sendHit(webHero, 12);
    ASSERT_TRUE(net.until([&] { return !desk.hits.empty() && !web.heard(Body::Hit).empty(); }));
    EXPECT_EQ(desk.hits[0], (std::array<int, 3>{deskHero, 10, webActor}));
    const Hit* h = web.heard(Body::Hit)[0]->body_as_Hit();
    EXPECT_EQ(h->view_id(), webHero);
    EXPECT_EQ(h->damage(), 12);
    EXPECT_EQ(net.stats().refusedHits, 0u);

    // The figures tell the transports apart and add them up.
    net.until([] { return false; }, 0.6);
    httplib::Client http("127.0.0.1", net.fleet->httpPort());
    auto res = http.Get("/metrics");
    ASSERT_TRUE(res);
    auto m = server::parseMetrics(res->body);
    EXPECT_EQ(m["triada_transport_connections{transport=\"websocket\"}"], 1);
    EXPECT_EQ(m["triada_transport_connections{transport=\"enet\"}"], 1);
    EXPECT_EQ(m["triada_connections"], 2);
    double wsIn = m["triada_transport_messages_received_total{transport=\"websocket\"}"];
    EXPECT_GE(wsIn, 7);   // Hello, the join, the hero, 3 states, a hit, and the acknowledgements
    EXPECT_EQ(m["triada_messages_received_total"], wsIn + m["triada_transport_messages_received_total{transport=\"enet\"}"]);
    EXPECT_GT(m["triada_transport_sent_bytes_total{transport=\"websocket\"}"], 0);
}

// The game's own room client over WebSocket, as the web build connects, in a room with one over
// ENet: the same events on both sides, and leaving tells the other.
TEST(WebSocket, TheRoomClientOverWebSocketMeetsOneOverEnet) {
    MixedServer net;
    Peer& desk = net.desk("Desk");
    net.desks.push_back(std::make_unique<Peer>());
    Peer& web = *net.desks.back();
    web.conn.setTransport(RoomTransport::WebSocket);
    ASSERT_TRUE(web.conn.connect("127.0.0.1", net.ws().port(), "2", "Web"));
    ASSERT_TRUE(net.until([&] { return web.welcomed; }));
    EXPECT_EQ(net.ws().connectionCount(), 1u);

    desk.conn.createRoom("Arcades", 5);
    ASSERT_TRUE(net.until([&] { return desk.joined == 1; }));
    web.conn.joinRandomRoom();
    ASSERT_TRUE(net.until([&] { return web.joined == 1; }));
    EXPECT_EQ(web.conn.roomName(), "Arcades");
    EXPECT_EQ(web.conn.master(), desk.conn.actor());
    int deskHero = desk.conn.actor() * 1000 + 1, webHero = web.conn.actor() * 1000 + 1;
    desk.conn.instantiate({deskHero, 0, "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
    web.conn.instantiate({webHero, 0, "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
    ASSERT_TRUE(net.until([&] { return desk.instantiated.size() == 1 && web.instantiated.size() == 1; }));

    for (int i = 1; i <= 3; ++i) {
        desk.conn.sendState(state(deskHero, static_cast<float>(i)));
        web.conn.sendState(state(webHero, 0.5f * static_cast<float>(i)));
        net.until([] { return false; }, 0.06);
    }
    ASSERT_TRUE(net.until([&] {
        return !desk.states.empty() && desk.states.back().position.x == 1.5f && !web.states.empty() &&
               web.states.back().position.x == 3.0f;
    }));
    EXPECT_EQ(desk.states.back().viewId, webHero);
    EXPECT_EQ(web.states.back().viewId, deskHero);

    web.conn.sendHit(deskHero, 10);
    ASSERT_TRUE(net.until([&] { return !desk.hits.empty(); }));
    EXPECT_EQ(desk.hits[0], (std::array<int, 3>{deskHero, 10, web.conn.actor()}));

    web.conn.leaveRoom(false);
    ASSERT_TRUE(net.until([&] { return desk.leftPlayers.size() == 1 && web.left == 1; }));
    EXPECT_EQ(desk.leftPlayers[0].nickname, "Web");
    ASSERT_EQ(desk.destroyed.size(), 1u);
    EXPECT_EQ(desk.destroyed[0], webHero);
    web.conn.disconnect();
    ASSERT_TRUE(net.until([&] { return net.ws().connectionCount() == 0; }));
}

// A fleet whose only open room is on another server.
struct RoomElsewhere : server::RoomDirectory {
    void claim(const std::string&, Claimed done) override { done(true, {}, 0); }
    void release(const std::string&) override {}
    void findOpen(Found done) override { done(server::RemoteRoom{"Far", "127.0.0.1", 5999}, 0); }
};

// The directory names other servers' ENet ports: a browser's random join with no open room here
// is answered as a lone server's would be, not sent where it cannot connect.
TEST(WebSocket, BrowsersAreNotRedirectedToEnetAddresses) {
    MixedServer net;
    RoomElsewhere fleet;
    net.fleet->server().logic().setDirectory(&fleet);
    WsPlayer& web = net.browser();
    ASSERT_TRUE(net.until([&] { return web.open; }));
    web.hello("Web");
    web.send(encode(Body::JoinRandom, [](auto& f) { return CreateJoinRandom(f); }));
    ASSERT_TRUE(net.until([&] { return !web.heard(Body::OperationFailed).empty(); }));
    EXPECT_EQ(web.heard(Body::OperationFailed)[0]->body_as_OperationFailed()->operation(), Operation::JoinRandom);
    EXPECT_TRUE(web.heard(Body::Redirect).empty());
    net.fleet->server().logic().setDirectory(nullptr);
}

// The connection guards hold over WebSocket: sizes refused and counted, no Hello let go after
// 2 s, the places of one address capped.
TEST(WebSocket, SameLimitsAsOverEnet) {
    server::RoomRules rules;
    rules.connectionsPerAddress = 2;
    rules.floodSecondsBeforeClose = 1;
    MixedServer net(rules);

    // Over the logic's size but within a frame's: dropped unread, the connection stays.
    WsPlayer& big = net.browser("127.0.0.2");
    ASSERT_TRUE(net.until([&] { return big.open; }));
    big.hello("Big");
    ASSERT_TRUE(net.until([&] { return !big.heard(Body::Welcome).empty(); }));
    big.send(std::vector<uint8_t>(kMaxMessageBytes + 1, 7));
    ASSERT_TRUE(net.until([&] { return net.stats().oversized == 1; }));
    // Over what a frame may carry: refused, counted, and the connection closed.
    big.send(std::vector<uint8_t>(kMaxPacketBytes + 1, 7));
    ASSERT_TRUE(net.until([&] { return big.closed && net.stats().oversized == 2; }));

    // A third place for one address is refused before the upgrade.
    WsPlayer& a = net.browser("127.0.0.3");
    WsPlayer& b = net.browser("127.0.0.3");
    ASSERT_TRUE(net.until([&] { return a.open && b.open; }));
    WsPlayer& c = net.browser("127.0.0.3");
    ASSERT_TRUE(net.until([&] { return c.closed; }));
    EXPECT_FALSE(c.open);
    EXPECT_EQ(net.ws().refusedConnects(), 1u);

    // A flooder is closed, and its address kept out for a while.
    WsPlayer& flooder = net.browser("127.0.0.4");
    ASSERT_TRUE(net.until([&] { return flooder.open; }));
    flooder.hello("Flood");
    ASSERT_TRUE(net.until([&] {
        for (int i = 0; i < 20 && flooder.open; ++i) flooder.sendState(state(4001, 1));
        return flooder.closed;
    }));
    EXPECT_EQ(net.stats().floodClosed, 1u);
    WsPlayer& again = net.browser("127.0.0.4");
    ASSERT_TRUE(net.until([&] { return again.closed; }));
    EXPECT_FALSE(again.open);
    EXPECT_EQ(net.ws().refusedConnects(), 2u);

    // a and b never say Hello: let go after 2 s, not before.
    net.until([] { return false; }, 1.0);
    EXPECT_FALSE(a.closed);
    ASSERT_TRUE(net.until([&] { return a.closed && b.closed && net.fleet->server().logic().clientCount() == 0; }, 2.0));
    EXPECT_EQ(net.stats().silentClosed, 2u);
    EXPECT_EQ(net.stats().oversized, 2u);
    EXPECT_EQ(net.ws().connectionCount(), 0u);
}

// A browser that stops reading gets the latest states when it reads again, not every state it
// missed: the server leaves out the stale ones rather than queueing them.
TEST(WebSocket, SlowReceiverGetsTheLatestStates) {
    server::RoomRules rules;
    rules.messageRate = 100000;
    rules.messageBurst = 100000;
    MixedServer net(rules);
    Peer& desk = net.desk("Desk");
    desk.conn.createRoom("Arcades", 5);
    ASSERT_TRUE(net.until([&] { return desk.joined == 1; }));
    int deskHero = desk.conn.actor() * 1000 + 1;
    desk.conn.instantiate({deskHero, 0, "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});

    WsPlayer& web = net.browser("127.0.0.1", 2048);
    ASSERT_TRUE(net.until([&] { return web.open; }));
    web.hello("Slow");
    web.send(joinRoom("Arcades"));
    ASSERT_TRUE(net.until([&] { return !web.heard(Body::JoinedRoom).empty(); }));

    // The browser stops reading while the desktop player streams a dozen busy objects; its
    // socket fills.
    std::vector<int> views = {deskHero};
    for (int i = 2; i <= 12; ++i) {
        views.push_back(desk.conn.actor() * 1000 + i);
        desk.conn.instantiate({views.back(), 0, "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
    }
    int tick = 0;
    auto streamOnce = [&] {
        ++tick;
        for (int v : views) {
            NetState s = state(v, static_cast<float>(tick % 1000) * 0.01f);
            s.values.assign(kMaxValues, 0);
            for (size_t k = 0; k < s.values.size(); ++k) s.values[k] = tick * 7919 + static_cast<int>(k) * 104729;
            desk.conn.sendState(s);
        }
        desk.conn.service(0);
        net.fleet->pump(0);
    };
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (net.ws().staleStatesLeftOut() == 0 && std::chrono::steady_clock::now() < until) {
        streamOnce();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_GT(net.ws().staleStatesLeftOut(), 0u);
    const float last = static_cast<float>(tick % 1000) * 0.01f;
    // Reading again, it hears states from the end of the stream, every frame decodable, the
    // connection open. States carry positions sampled when they were due, so on a loaded machine
    // the newest heard can stand a tick or two from the last one streamed: allow five ticks.
    ASSERT_TRUE(net.until([&] {
        auto seen = web.states();
        return !seen.empty() && seen.back().viewId == views.back() && std::abs(seen.back().position.x - last) < 0.055f;
    }, 5));
    EXPECT_EQ(web.stream.undecodable(), 0u);
    EXPECT_TRUE(web.open);
}

} // namespace
} // namespace triada::test
