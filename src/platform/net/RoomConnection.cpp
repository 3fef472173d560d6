/*
 * Encodes room operations into messages for a server link and turns the replies into room state
 * and callbacks. `connect` makes the link and `service` pumps it: an opened link sends Hello,
 * messages go through `handle`, and a closed link ends in one retry or in `dropConnection`. The
 * connection counts as connected only from Welcome on. Fields are updated before the callback that
 * reports them, so a listener can read the new room through the accessors. Room operations go out
 * reliably, object states do not.
 */
#include "platform/net/RoomConnection.h"

#include "platform/net/protocol/Wire.h"

#include <algorithm>
#include <chrono>

namespace triada {

using namespace triada::wire;

namespace {
std::string str(const flatbuffers::String* s) {
    return s ? s->str() : std::string();
}

// A field left out of a message reads as a null pointer, so a missing position becomes the origin.
Vec3 vec(const Vec3f* v, Vec3 fallback = Vec3(0, 0, 0)) {
    return v ? Vec3(v->x(), v->y(), v->z()) : fallback;
}

// The wire order is w, x, y, z, and a missing rotation becomes the identity.
Quat quat(const Quatf* q) {
    return q ? Quat(q->w(), q->x(), q->y(), q->z()) : Quat(1, 0, 0, 0);
}

NetObjectInfo object(const NetObject& o) {
    return {o.view_id(), o.owner(), str(o.template_name()), str(o.scene()), vec(o.position()), quat(o.rotation())};
}

// The steady clock does not jump when the system time is set, so differences between two readings
// hold; a single reading is no time of day.
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class F, class... A> void fire(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}
} // namespace

RoomConnection::RoomConnection() = default;

RoomConnection::~RoomConnection() {
    closeLink();
}

// Only an open link gets a goodbye; one still connecting is just dropped. No callback fires here.
void RoomConnection::closeLink() {
    if (link_ && link_->open()) link_->close();
    link_.reset();
}

// With no link the bytes are dropped silently, so operations may be called while disconnected.
void RoomConnection::transmit(const std::vector<uint8_t>& bytes, bool reliable) {
    if (link_) link_->send(bytes, reliable);
}

bool RoomConnection::connect(const std::string& host, uint16_t port, const std::string& version,
                             const std::string& nickname) {
    // An existing link is kept and the new address ignored, so moving to another server takes a
    // close first, as `followRedirect` does.
    if (link_) return true;
    lost_ = false;
    version_ = version;
    nickname_ = nickname;
    host_ = host;
    port_ = port;
    link_ = RoomLink::make(transport_);
    opened_ = false;
    // The source address has to be set before `start`.
    if (link_ && !source_.empty()) link_->sendFrom(source_);
    if (!link_ || !link_->start(host, port)) {
        link_.reset();
        return false;
    }
    // The silence clock starts over with each link, so time spent on an earlier one does not
    // count.
    heardPackets_ = 0;
    heardAt_ = steadySeconds();
    return true;
}

void RoomConnection::disconnect() {
    if (!link_) return;
    closeLink();
    welcomed_ = false;
    // Leaving on purpose fires neither `leftRoom` nor `disconnected`, unlike `dropConnection`.
    forgetRoom();
}

bool RoomConnection::connecting() const {
    return link_ != nullptr && !welcomed_;
}

void RoomConnection::service(int timeoutMs) {
    if (!link_) return;
    std::vector<RoomLink::Event> events;
    link_->service(timeoutMs, events);
    // Kept only to compare with `link_` after each event; it may dangle by then and must not be
    // dereferenced.
    const RoomLink* link = link_.get();
    for (const RoomLink::Event& ev : events) {
        switch (ev.kind) {
        case RoomLink::Event::Kind::Opened:
            opened_ = true;
            transmit(encode(Body::Hello, [&](auto& fbb) {
                return CreateHelloDirect(fbb, version_.c_str(), nickname_.c_str(), kProtocol);
            }), true);
            break;
        case RoomLink::Event::Kind::Message:
            handle(ev.bytes.data(), ev.bytes.size());
            break;
        case RoomLink::Event::Kind::Closed: {
            // A connection let go before the server heard this client's Hello (lost or late on
            // a bad link, past the server's deadline for it) is tried once more.
            if (!welcomed_ && opened_ && refusal_.empty() && unheardRetries_ == 0) {
                // Welcome resets this count, so a second close before any Welcome goes on to
                // `dropConnection`. The return leaves the remaining events unread, as they belong
                // to the old link.
                ++unheardRetries_;
                link_.reset();
                connect(host_, port_, version_, nickname_);
                return;
            }
            // A server that closes says so; a connection that times out carries no word.
            lost_ = opened_ && refusal_.empty() && !ev.closedByServer;
            // A refusal's own words come first, then a link that never opened, then loss against a
            // close by the server.
            std::string reason = refusal_.empty() ? (!opened_ ? "no server answers"
                                                     : lost_  ? "the connection was lost"
                                                              : "the server closed the connection")
                                                  : refusal_;
            dropConnection(reason);
            return;
        }
        }
        // What was handled may have let the link go (a refusal) or replaced it.
        if (link_.get() != link) return;
    }
    if (!link_) return;
    // Sends now what the handlers and callbacks above queued, rather than a `service` call later.
    link_->flush();
    double now = steadySeconds();
    // New packets move `heardAt_` forward. With the last one at 100.0 s and `kSilence` at 5, a
    // welcomed link is still kept at 105.0 and given up at 105.1.
    if (link_->packetsReceived() != heardPackets_) {
        heardPackets_ = link_->packetsReceived();
        heardAt_ = now;
    } else if (welcomed_ && link_->hearsKeepAlive() && now - heardAt_ > kSilence) {
        link_->abandon();
        lost_ = true;
        return dropConnection("the connection was lost");
    }
    // Following a redirect destroys the link, so it waits until the whole batch of events is
    // handled.
    if (redirect_) followRedirect();
}

void RoomConnection::followRedirect() {
    Redirect r = std::move(*redirect_);
    // Emptied before connecting, so the next `service` does not follow the same redirect again.
    redirect_.reset();
    // The fleet's other server is told who we are again; the game sees one join, not a reconnect.
    closeLink();
    welcomed_ = false;
    // Welcome from the new server joins this room instead of firing `connected`.
    joinOnWelcome_ = r.room;
    redirectedJoin_ = true;
    if (!connect(r.host, r.port, version_, nickname_)) {
        // Cleared so that a later connection's Welcome does not join this room.
        joinOnWelcome_.clear();
        fire(events.disconnected, "the server the room is on cannot be reached (" + r.host + ")");
    }
}

void RoomConnection::dropConnection(const std::string& reason) {
    link_.reset();
    welcomed_ = false;
    // Read before `forgetRoom`, which empties the name that `inRoom` tests.
    bool wasInRoom = inRoom();
    // The server keeps a lost player's place for a while: `rejoinRoom` after reconnecting takes it.
    if (wasInRoom) {
        keptRoom_ = room_;
        keptActor_ = actor_;
    }
    forgetRoom();
    // Callbacks come last, with the link gone and the room cleared, so a listener that calls
    // `connect` starts a fresh link.
    if (wasInRoom) fire(events.leftRoom);
    fire(events.disconnected, reason);
}

// Leaves `keptRoom_`, `keptActor_` and `token_` alone, since `rejoinRoom` needs them after the
// room is gone.
void RoomConnection::forgetRoom() {
    stream_.restart();
    room_.clear();
    actor_ = master_ = 0;
    roomScene_.clear();
    players_.clear();
    objects_.clear();
}

void RoomConnection::handle(const uint8_t* data, size_t size) {
    // State bundles are frames rather than envelopes, so they are told apart first. One heard
    // outside a room or that fails to decode is not counted in `bundles_`.
    if (wire::isFrame(data, size)) {
        std::vector<NetState> states;
        if (!inRoom() || !stream_.decode(data, size, steadySeconds(), states)) return;
        ++bundles_;
        for (const NetState& st : states) fire(events.state, st);
        return;
    }
    const Envelope* env = wire::open(data, size);
    if (!env) return;
    switch (env->body_type()) {
    case Body::Welcome:
        welcomed_ = true;
        unheardRetries_ = 0;
        if (!joinOnWelcome_.empty()) {
            joinRoom(joinOnWelcome_);
            joinOnWelcome_.clear();
            break;
        }
        fire(events.connected);
        break;
    case Body::Redirect: {
        const wire::Redirect* r = env->body_as_Redirect();
        // A redirect without a host, a room or a port is ignored, and the connection stays where
        // it is.
        if (r->host() && r->room() && r->port() != 0) redirect_ = Redirect{r->host()->str(), r->port(), r->room()->str()};
        break;
    }
    case Body::Refused:
        // Only recorded here: when the link closes, it becomes the reason given and rules out the
        // retry.
        refusal_ = str(env->body_as_Refused()->reason());
        break;
    case Body::OperationFailed: {
        const OperationFailed* f = env->body_as_OperationFailed();
        auto op = static_cast<RoomOperation>(f->operation());
        // The join a redirect started is the random join the game asked for.
        if (op == RoomOperation::JoinRoom && redirectedJoin_) op = RoomOperation::JoinRandom;
        redirectedJoin_ = false;
        fire(events.operationFailed, op, str(f->reason()));
        break;
    }
    case Body::JoinedRoom: {
        const JoinedRoom* j = env->body_as_JoinedRoom();
        // The message describes the whole room, so old members and objects are cleared first
        // rather than mixed with the new ones.
        forgetRoom();
        room_ = str(j->name());
        actor_ = j->actor();
        master_ = j->master();
        roomScene_ = str(j->scene());
        // Goes back to the server in `rejoinRoom` with the kept room and actor.
        token_ = j->token();
        keptRoom_.clear();
        redirectedJoin_ = false;
        if (j->members())
            for (const Member* m : *j->members()) players_.push_back({m->actor(), str(m->nickname()), m->active()});
        // These objects fire no `instantiated`; a `joinedRoom` listener finds them in `objects()`.
        if (j->objects())
            for (const NetObject* o : *j->objects()) objects_[o->view_id()] = object(*o);
        fire(events.joinedRoom);
        break;
    }
    case Body::LeftRoom:
        forgetRoom();
        fire(events.leftRoom);
        break;
    case Body::PlayerEntered: {
        const PlayerEntered* p = env->body_as_PlayerEntered();
        NetPlayer np{p->actor(), str(p->nickname()), true};
        // A player who comes back under the same actor number replaces the old entry, so nobody is
        // listed twice.
        auto it = std::find_if(players_.begin(), players_.end(), [&](const NetPlayer& q) { return q.actor == np.actor; });
        if (it != players_.end()) *it = np;
        else players_.push_back(np);
        fire(events.playerEntered, np);
        break;
    }
    case Body::PlayerLeft: {
        const PlayerLeft* p = env->body_as_PlayerLeft();
        NetPlayer np{p->actor(), str(p->nickname()), false};
        // An inactive player stays listed, so `nicknameOf` still finds the name; one who left for
        // good is removed.
        if (p->inactive()) {
            for (NetPlayer& q : players_)
                if (q.actor == np.actor) q.active = false;
        } else {
            std::erase_if(players_, [&](const NetPlayer& q) { return q.actor == np.actor; });
        }
        fire(events.playerLeft, np);
        break;
    }
    case Body::NicknameChanged: {
        const NicknameChanged* n = env->body_as_NicknameChanged();
        for (NetPlayer& q : players_)
            if (q.actor == n->actor()) {
                q.nickname = str(n->nickname());
                fire(events.nicknameChanged, q);
            }
        break;
    }
    case Body::MasterChanged:
        master_ = env->body_as_MasterChanged()->actor();
        fire(events.masterChanged, master_);
        break;
    case Body::LoadScene:
        roomScene_ = str(env->body_as_LoadScene()->scene());
        fire(events.loadScene, roomScene_);
        break;
    case Body::Instantiate: {
        const NetObject* o = env->body_as_Instantiate()->object();
        if (!o || !inRoom()) break;
        NetObjectInfo info = object(*o);
        objects_[info.viewId] = info;
        // A large room's objects follow the join one by one, this member's own among them on a return.
        if (info.owner != actor_) fire(events.instantiated, info);
        break;
    }
    case Body::Destroyed: {
        int id = env->body_as_Destroyed()->view_id();
        // Erasing an unknown id does nothing, and the event fires all the same.
        objects_.erase(id);
        fire(events.destroyed, id);
        break;
    }
    case Body::Hit: {
        const Hit* h = env->body_as_Hit();
        fire(events.hit, h->view_id(), h->damage(), h->from_actor());
        break;
    }
    case Body::SpawnEvent: {
        const SpawnEvent* s = env->body_as_SpawnEvent();
        // Passed on only, never put in `objects_`, so `objects()` does not show it.
        fire(events.spawnEvent,
             NetObjectInfo{0, s->owner(), str(s->template_name()), roomScene_, vec(s->position()), quat(s->rotation())});
        break;
    }
    default:
        break;
    }
}

// The name goes out as given, while the member list takes the result of `cleanNickname`. No
// `nicknameChanged` fires from here.
void RoomConnection::setNickname(const std::string& nickname) {
    nickname_ = nickname;
    transmit(encode(Body::SetNickname, [&](auto& fbb) { return CreateSetNicknameDirect(fbb, nickname.c_str()); }), true);
    for (NetPlayer& p : players_)
        if (p.actor == actor_) p.nickname = cleanNickname(nickname);
}

void RoomConnection::createRoom(const std::string& name, int maxPlayers) {
    transmit(encode(Body::CreateRoom, [&](auto& fbb) {
        // Clamped because the wire field is one byte: 300 becomes 255, where a bare cast would
        // give 44.
        return CreateCreateRoomDirect(fbb, name.c_str(), static_cast<uint8_t>(std::clamp(maxPlayers, 0, 255)));
    }), true);
}

void RoomConnection::joinRandomRoom() {
    transmit(encode(Body::JoinRandom, [](auto& fbb) { return CreateJoinRandom(fbb); }), true);
}

void RoomConnection::joinRoom(const std::string& name) {
    transmit(encode(Body::JoinRoom, [&](auto& fbb) { return CreateJoinRoomDirect(fbb, name.c_str()); }), true);
}

// The kept room is cleared only by JoinedRoom, so a failed attempt can be repeated.
void RoomConnection::rejoinRoom() {
    std::string name = keptRoom_;
    transmit(encode(Body::Rejoin, [&](auto& fbb) { return CreateRejoinDirect(fbb, name.c_str(), keptActor_, token_); }),
                true);
}

void RoomConnection::leaveRoom(bool keepInactive) {
    // The place is copied now because the LeftRoom reply clears `room_` and `actor_`. Until that
    // reply `inRoom` stays true.
    if (keepInactive && inRoom()) {
        keptRoom_ = room_;
        keptActor_ = actor_;
    }
    transmit(encode(Body::LeaveRoom, [&](auto& fbb) { return CreateLeaveRoom(fbb, keepInactive); }), true);
}

void RoomConnection::loadScene(const std::string& scene) {
    // Set at once without firing `loadScene`, which comes only from a server message.
    roomScene_ = scene;
    transmit(encode(Body::LoadScene, [&](auto& fbb) { return CreateLoadSceneDirect(fbb, scene.c_str()); }), true);
}

// Recorded before the server answers. The owner sent is `actor_`, whatever `o.owner` says.
void RoomConnection::instantiate(const NetObjectInfo& o) {
    objects_[o.viewId] = o;
    transmit(encode(Body::Instantiate, [&](auto& fbb) {
        Vec3f p(o.position.x, o.position.y, o.position.z);
        Quatf q(o.rotation.w, o.rotation.x, o.rotation.y, o.rotation.z);
        return CreateInstantiate(fbb, CreateNetObjectDirect(fbb, o.viewId, actor_, o.templateName.c_str(),
                                                            o.scene.c_str(), &p, &q));
    }), true);
}

void RoomConnection::sendState(const NetState& s) {
    // Unreliable, so a lost state is not sent again. The same `stream_` decodes incoming bundles
    // and is restarted by `forgetRoom`.
    transmit(stream_.encode(s, steadySeconds()), false);
}

void RoomConnection::sendHit(int viewId, int damage) {
    transmit(encode(Body::Hit, [&](auto& fbb) { return CreateHit(fbb, viewId, damage, actor_); }), true);
}

void RoomConnection::sendSpawnEvent(const std::string& templateName, Vec3 position, Quat rotation) {
    transmit(encode(Body::SpawnEvent, [&](auto& fbb) {
        Vec3f p(position.x, position.y, position.z);
        Quatf q(rotation.w, rotation.x, rotation.y, rotation.z);
        return CreateSpawnEventDirect(fbb, templateName.c_str(), &p, &q, actor_);
    }), true);
}

void RoomConnection::sendRaw(const std::vector<uint8_t>& bytes, bool reliable) {
    transmit(bytes, reliable);
}

// An actor not in the list gives an empty name.
std::string RoomConnection::nicknameOf(int actor) const {
    for (const NetPlayer& p : players_)
        if (p.actor == actor) return p.nickname;
    return {};
}

int RoomConnection::waitHandle() const {
    return link_ ? link_->waitHandle() : -1;
}

// The traffic counters belong to the link, so they read 0 once it is gone.
uint64_t RoomConnection::bytesSent() const {
    return link_ ? link_->bytesSent() : 0;
}

uint64_t RoomConnection::bytesReceived() const {
    return link_ ? link_->bytesReceived() : 0;
}

uint64_t RoomConnection::datagrams() const {
    return link_ ? link_->packetsSent() + link_->packetsReceived() : 0;
}

} // namespace triada
