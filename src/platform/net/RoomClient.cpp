/*
 * Joins the room connection to the engine's scene. Events wired to the connection become callbacks
 * on behaviours, spawned or destroyed copies, and states and hits passed to the object with that
 * view id. The map views_ links ids to live objects and is emptied when a scene unloads, then
 * refilled from the connection's object list. Each frame, beginFrame services the connection
 * before lateUpdate sends the states of owned objects. A connection lost in a room starts timed
 * retries, during which behaviours hear of a reconnect and not of a departure.
 */
#include "platform/net/RoomClient.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/net/PhotonView.h"
#include "platform/net/RoomCallbacks.h"
#include "platform/net/RoomConnection.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene_io/TemplateLibrary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace triada {

RoomClient::RoomClient(Engine& engine, RoomSettings settings, std::string templatesDir)
    : engine_(engine), settings_(std::move(settings)), conn_(std::make_unique<RoomConnection>()),
      templates_(std::make_unique<TemplateLibrary>(engine, std::move(templatesDir))) {
    wireEvents();
}

RoomClient::~RoomClient() {
    // The event handlers capture this, so the connection goes first, while the members they use
    // still exist.
    conn_.reset();
    if (localServerPid_ > 0) {
        kill(localServerPid_, SIGTERM);
        // Waits for the server started here to exit, so that no zombie process is left; this
        // blocks until it does.
        waitpid(localServerPid_, nullptr, 0);
    }
}

RoomClient* RoomClient::of(Engine& engine) {
    return engine.module<RoomClient>();
}

template <class F> void RoomClient::callBehaviours(const F& call) {
    // Targets are gathered before any is called, because a callback may create objects and so
    // change the list being walked. Objects inactive at this point are skipped.
    std::vector<std::pair<Component*, RoomCallbacks*>> targets;
    for (const auto& obj : engine_.world().objects()) {
        if (!obj->activeInHierarchy()) continue;
        for (const auto& c : obj->components())
            if (auto* cb = dynamic_cast<RoomCallbacks*>(c.get())) targets.emplace_back(c.get(), cb);
    }
    for (auto& [component, cb] : targets) engine_.world().guarded(*component, "room callback", [&, cb = cb] { call(*cb); });
}

void RoomClient::wireEvents() {
    auto& e = conn_->events;
    e.connected = [this] {
        Log::info("room service: connected to " + settings_.host + ":" + std::to_string(settings_.port));
        // On a reconnect the behaviours do not hear OnConnectedToMaster, which could make them
        // join or create another room; the client asks for its old place instead.
        if (reconnecting_) return conn_->rejoinRoom();
        callBehaviours([](RoomCallbacks& c) { c.OnConnectedToMaster(); });
    };
    e.disconnected = [this](const std::string& reason) {
        // A failed try is only logged: retryRejoining makes the next one and decides when to stop.
        if (reconnecting_) {
            Log::info("room service: still away from the room: " + reason);
            return;
        }
        // The fallback runs at most once, and only for a local address. The reason is compared by
        // its exact text, so rewording it where it is made would switch the fallback off.
        if (wantConnection_ && !triedLocalServer_ && !localServerBinary_.empty() && settings_.isLocal() &&
            reason == "no server answers") {
            startLocalServer();
            return;
        }
        wantConnection_ = false;
        Log::warning("room service: disconnected: " + reason);
        callBehaviours([&](RoomCallbacks& c) { c.OnDisconnected(reason); });
    };
    e.joinedRoom = [this] {
        if (reconnecting_) {
            // Cleared before the callbacks, so they see a normal connection, and the objects are
            // brought up to date before OnRejoinedRoom runs. Unlike a fresh join, this path leaves
            // nextView_ counting, since objects made before the loss still hold their ids.
            reconnecting_ = false;
            Log::info("room service: back in room '" + conn_->roomName() + "' as actor " + std::to_string(conn_->actor()));
            catchUpWithRoom();
            callBehaviours([](RoomCallbacks& c) { c.OnRejoinedRoom(); });
            return;
        }
        nextView_ = 0;
        callBehaviours([](RoomCallbacks& c) { c.OnJoinedRoom(); });
        // A scene the joiner's own behaviours load on joining wins over the room's.
        const std::string& scene = conn_->roomScene();
        if (!scene.empty() && !engine_.scenes().loadPending()) followRoomScene(scene);
    };
    e.leftRoom = [this] {
        // A connection lost in a room keeps the place there for a while: go back for it.
        if (!conn_->connected() && conn_->lost() && wantConnection_) return startRejoining();
        callBehaviours([](RoomCallbacks& c) { c.OnLeftRoom(); });
    };
    e.operationFailed = [this](RoomOperation op, const std::string& reason) {
        Log::info("room service: refused: " + reason);
        // A refused rejoin ends the retries at once, as the place in the room is not to be had. Of
        // the other operations, only CreateRoom and JoinRandom have a callback; the rest end with
        // the log line.
        if (reconnecting_ && op == RoomOperation::Rejoin) return stopRejoining(reason);
        if (op == RoomOperation::CreateRoom) callBehaviours([&](RoomCallbacks& c) { c.OnCreateRoomFailed(reason); });
        if (op == RoomOperation::JoinRandom) callBehaviours([&](RoomCallbacks& c) { c.OnJoinRandomFailed(reason); });
    };
    e.playerEntered = [this](const NetPlayer& p) { callBehaviours([&](RoomCallbacks& c) { c.OnPlayerEnteredRoom(p); }); };
    e.playerLeft = [this](const NetPlayer& p) { callBehaviours([&](RoomCallbacks& c) { c.OnPlayerLeftRoom(p); }); };
    e.masterChanged = [this](int actor) {
        NetPlayer p{actor, conn_->nicknameOf(actor), true};
        callBehaviours([&](RoomCallbacks& c) { c.OnMasterClientSwitched(p); });
    };
    e.loadScene = [this](const std::string& scene) { followRoomScene(scene); };
    e.instantiated = [this](const NetObjectInfo& o) {
        // Objects of another scene, or that come during a load, are passed over here; sceneLoaded
        // makes those still listed by the connection once their scene is active.
        if (o.scene == engine_.scenes().activeSceneName() && !engine_.scenes().loadPending()) spawn(o, false);
    };
    e.destroyed = [this](int viewId) {
        auto it = views_.find(viewId);
        if (it == views_.end()) return;
        if (PhotonView* v = it->second.tryGet()) engine_.destroy(v->gameObject());
        // The entry goes even when its object has already been destroyed locally.
        views_.erase(it);
    };
    e.state = [this](const NetState& s) { onState(s); };
    e.hit = [this](int viewId, int damage, int fromActor) { onHit(viewId, damage, fromActor); };
    e.spawnEvent = [this](const NetObjectInfo& o) {
        // The template is checked here as well as in spawn, so an unlisted one is dropped without
        // spawn's warning. An event that comes during a load is dropped too.
        if (engine_.scenes().loadPending() || !settings_.networkedTemplates.count(o.templateName)) return;
        spawn(o, false);
    };
}

void RoomClient::followRoomScene(const std::string& scene) {
    if (!syncScene_ || scene == engine_.scenes().activeSceneName()) return;
    // The scene name comes from another player, so it must be both an arena scene and in the build
    // order before it is loaded.
    if (!settings_.arenaScenes.count(scene) || !engine_.scenes().buildOrder().indexOf(scene)) {
        Log::warning("room service: the room's master asked for scene '" + scene +
                     "', which is not an arena scene of this game (assets/net.json); staying in '" +
                     engine_.scenes().activeSceneName() + "'");
        return;
    }
    LoadLevel(scene);
}

void RoomClient::setNickName(const std::string& nickname) {
    nickname_ = nickname;
    if (conn_->connected()) conn_->setNickname(nickname);
}

void RoomClient::ConnectUsingSettings() {
    // Stays set while a connection is wanted: both the local server fallback and the rejoin after
    // a loss depend on it.
    wantConnection_ = true;
    if (conn_->connected() || conn_->connecting()) return;
    if (!conn_->connect(settings_.host, settings_.port, version_, nickname_)) {
        Log::warning("room service: cannot reach " + settings_.host + ":" + std::to_string(settings_.port) + " (from " +
                     settings_.source + ")");
        wantConnection_ = false;
    }
}

void RoomClient::startLocalServer() {
    // Set before the spawn, so a second "no server answers" is reported to the behaviours and does
    // not start another server.
    triedLocalServer_ = true;
    std::string port = std::to_string(settings_.port);
    const char* argv[] = {localServerBinary_.c_str(), "--host", "127.0.0.1", "--port", port.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, localServerBinary_.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        Log::warning("room service: no server answers and " + localServerBinary_ + " cannot be started");
        // The disconnected handler returned without telling the behaviours, so a failed start has
        // to tell them here.
        callBehaviours([](RoomCallbacks& c) { c.OnDisconnected("no server answers"); });
        return;
    }
    localServerPid_ = pid;
    Log::info("room service: no server answered; started a local one on port " + port);
    conn_->connect(settings_.host, settings_.port, version_, nickname_);
}

namespace {
double steadySeconds() {
    // A steady clock, so that changing the system time neither shortens nor stretches the retries.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

void RoomClient::startRejoining() {
    reconnecting_ = true;
    retryDelay_ = 0.5;
    // The first try is due at once; retryDelay_ is the wait after it.
    retryAt_ = steadySeconds();
    giveUpAt_ = retryAt_ + kRejoinFor;
    Log::warning("room service: the connection was lost; getting back into the room");
    callBehaviours([](RoomCallbacks& c) { c.OnReconnecting(); });
}

void RoomClient::retryRejoining() {
    double now = steadySeconds();
    // Checked before the connection's own state, so the limit also ends a try still under way or a
    // rejoin that gets no answer.
    if (now >= giveUpAt_) return stopRejoining("the room could not be reached again");
    if (conn_->connecting() || conn_->connected() || now < retryAt_) return;
    // Each try waits twice as long as the one before, up to 4 s.
    retryAt_ = now + retryDelay_;
    // When tries fail quickly they start at about 0, 0.5, 1.5, 3.5 and 7.5 s, then every 4 s until
    // giveUpAt_.
    retryDelay_ = std::min(retryDelay_ * 2, 4.0);
    conn_->connect(settings_.host, settings_.port, version_, nickname_);
}

void RoomClient::stopRejoining(const std::string& why) {
    reconnecting_ = false;
    conn_->disconnect();
    Log::warning("room service: gave up getting back into the room: " + why);
    // The leftRoom handler held this callback back when the connection fell, so the behaviours
    // learn only now that the room is lost, and then that the connection is.
    callBehaviours([](RoomCallbacks& c) { c.OnLeftRoom(); });
    callBehaviours([&](RoomCallbacks& c) { c.OnDisconnected(why); });
}

void RoomClient::catchUpWithRoom() {
    // What came and went in the room while this client was away.
    for (auto it = views_.begin(); it != views_.end();) {
        PhotonView* v = it->second.tryGet();
        // Only remote copies can be gone this way: the local player's own objects stay even if the
        // room does not list them. Entries whose object no longer exists are erased as well.
        bool gone = v && v->remote_ && !conn_->objects().count(it->first);
        if (gone) engine_.destroy(v->gameObject());
        it = gone || !v ? views_.erase(it) : std::next(it);
    }
    // Spawn returns the existing object for an id it already has, so only newcomers are made.
    spawnRoomObjects();
}

void RoomClient::CreateRoom(const std::string& name, int maxPlayers) {
    conn_->createRoom(name, maxPlayers);
}

void RoomClient::JoinRandomRoom() {
    conn_->joinRandomRoom();
}

void RoomClient::LeaveRoom(bool becomeInactive) {
    conn_->leaveRoom(becomeInactive);
}

void RoomClient::LoadLevel(const std::string& scene) {
    // A repeated request for the scene already loading is ignored, so the load does not start
    // over.
    if (engine_.scenes().loadPending() && pendingScene_ == scene) return;
    // Only the master announces a scene, and only when the room does not have it yet, so following
    // the room's scene is not announced back.
    if (conn_->isMaster() && conn_->roomScene() != scene) conn_->loadScene(scene);
    pendingScene_ = scene;
    engine_.scenes().loadScene(scene);
}

GameObject* RoomClient::Instantiate(const std::string& templateName, Vec3 position, Quat rotation) {
    if (!conn_->inRoom()) {
        Log::warning("room service: '" + templateName + "' made outside a room stays local");
        return spawn({0, 0, templateName, engine_.scenes().activeSceneName(), position, rotation}, true);
    }
    // Ids are built from the actor, so clients can number objects without asking the server: actor
    // 3's second object is 3002. Ranges stay apart while an actor makes no more than 1000 objects
    // in a room.
    NetObjectInfo o{conn_->actor() * 1000 + (++nextView_), conn_->actor(), templateName,
                    engine_.scenes().activeSceneName(), position, rotation};
    // Made locally first, so the caller has its object without waiting for the server.
    GameObject* obj = spawn(o, true);
    conn_->instantiate(o);
    return obj;
}

GameObject* RoomClient::SpawnForRoom(const std::string& templateName, Vec3 position, Quat rotation) {
    // View id 0 keeps the object out of views_, so no streamed state, hit or destroy message is
    // matched to it; after the spawn event each client runs its own.
    GameObject* obj = spawn({0, localActor(), templateName, engine_.scenes().activeSceneName(), position, rotation}, true);
    if (conn_->inRoom()) conn_->sendSpawnEvent(templateName, position, rotation);
    return obj;
}

void RoomClient::SendHit(const PhotonView& target, int damage) {
    if (conn_->inRoom() && target.viewID != 0) conn_->sendHit(target.viewID, damage);
}

GameObject* RoomClient::spawn(const NetObjectInfo& o, bool mine) {
    if (!mine && !settings_.networkedTemplates.count(o.templateName)) {
        Log::warning("room service: actor " + std::to_string(o.owner) + " asked for template '" + o.templateName +
                     "', which is not networked (assets/net.json)");
        return nullptr;
    }
    // A view id whose object is still alive gives back that object, which makes repeated spawns
    // harmless; one whose object has died is made anew.
    if (o.viewId != 0 && views_.count(o.viewId) && views_[o.viewId].tryGet()) return &views_[o.viewId]->gameObject();
    GameObject& obj = engine_.instantiate(templates_->get(o.templateName), o.position, o.rotation);
    PhotonView* view = obj.getComponent<PhotonView>();
    // A template without a PhotonView is still made, but nothing tracks it.
    if (view) {
        view->viewID = o.viewId;
        view->ownerActor = mine ? localActor() : o.owner;
        view->client_ = this;
        view->remote_ = !mine;
        if (o.viewId != 0) views_[o.viewId] = view;
    }
    if (!mine) {
        // A copy that another player moves is placed by its states, not by physics; and the
        // tag "Player" names the local player's own hero, which the scene's finders look for.
        if (auto* body = obj.getComponent<Rigidbody2D>()) body->setBodyType(BodyType::Kinematic);
        if (obj.compareTag("Player")) obj.setTag("Untagged");
    }
    return &obj;
}

void RoomClient::spawnRoomObjects() {
    const std::string& scene = engine_.scenes().activeSceneName();
    // The player's own objects are left out, since a copy made here would be marked remote and
    // stop obeying its owner.
    for (const auto& [id, o] : conn_->objects())
        if (o.scene == scene && o.owner != conn_->actor()) spawn(o, false);
}

void RoomClient::onState(const NetState& s) {
    auto it = views_.find(s.viewId);
    if (it == views_.end()) return;
    PhotonView* v = it->second.tryGet();
    // A state may come before its object is made here or after it is gone; it is dropped, and a
    // later one serves instead. States for owned objects are ignored, as the owner decides their
    // position.
    if (!v || !v->remote_) return;
    // Must be the clock that PhotonView::update reads, since snapshots are compared with it.
    v->receive(s, engine_.time().unscaledTime());
}

void RoomClient::onHit(int viewId, int damage, int fromActor) {
    auto it = views_.find(viewId);
    PhotonView* v = it == views_.end() ? nullptr : it->second.tryGet();
    // Only the owner's client applies a hit, so damage is settled in one place and reaches the
    // copies through the streamed values.
    if (!v || v->remote_) return;
    for (const auto& c : v->gameObject().components())
        if (auto* f = dynamic_cast<NetworkedFields*>(c.get()))
            engine_.world().guarded(*c, "network hit", [&] { f->applyNetHit(damage, fromActor); });
}

bool RoomClient::isConnected() const {
    return conn_->connected();
}

bool RoomClient::inRoom() const {
    return conn_->inRoom();
}

bool RoomClient::isMasterClient() const {
    return conn_->isMaster();
}

int RoomClient::localActor() const {
    return conn_->actor();
}

std::string RoomClient::nicknameOf(int actor) const {
    // Actor 0 marks an object made outside a room, which belongs to the local player.
    if (actor == 0 || actor == conn_->actor()) return nickname_;
    return conn_->nicknameOf(actor);
}

void RoomClient::beginFrame(Engine&) {
    // Before the service call, so a try started now is serviced in the same frame.
    if (reconnecting_) retryRejoining();
    conn_->service(0);
}

void RoomClient::lateUpdate(Engine&) {
    if (!conn_->inRoom()) return;
    double now = engine_.time().unscaledTime();
    // Every member times its next state from the room's last bundle, so the states of a tick
    // reach the server together and its next bundle need not wait for a late one.
    // Within a frame of the room's timing it keeps its own, so its states still average 20 Hz.
    double frame = engine_.time().unscaledDeltaTime();
    // The bundle may have come at any time since the previous frame, so the start of that span is
    // taken as its arrival.
    double fromBundle = now - frame + kStatePeriod - RoomConnection::kBundleLead;
    // Timing moves only on a new bundle and a gap of more than a frame, and never to less than
    // half a period after the last state, which keeps two states from going out almost together.
    if (conn_->bundlesReceived() != bundlesSeen_ && std::abs(nextState_ - fromBundle) > frame)
        nextState_ = std::max(fromBundle, lastState_ + kStatePeriod * 0.5);
    bundlesSeen_ = conn_->bundlesReceived();
    if (now + 1e-9 < nextState_) return;
    // With nextState_ at 10.00, a 0.016 s frame and now at 10.01, due is 10.00 and, at a 0.05 s
    // period, the next state falls at 10.05. After a stall until 10.30 the next is set to 10.30,
    // so missed states are not sent in a burst.
    double due = std::max(nextState_, now - frame);
    nextState_ = std::max(nextState_ + kStatePeriod, now);
    lastState_ = now;
    for (auto& [id, ref] : views_)
        if (PhotonView* v = ref.tryGet(); v && !v->remote_ && v->gameObject().activeInHierarchy())
            conn_->sendState(v->takeState(now, due));
    // A second service in the frame, so the states just handed over need not wait for the next
    // beginFrame.
    conn_->service(0);
}

void RoomClient::sceneUnloading(Engine&) {
    // The views belong to the scene being unloaded; states that come during the load then find no
    // entry and are dropped.
    views_.clear();
}

void RoomClient::sceneLoaded(Engine&) {
    pendingScene_.clear();
    // Makes the objects that the instantiated handler passed over while the scene was loading.
    if (conn_->inRoom()) spawnRoomObjects();
}

} // namespace triada
