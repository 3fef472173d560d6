/*
 * Runs the rooms: it checks what connections send, changes rooms and members accordingly and
 * replies through one outbox. A transport reports a connection with connected(), hands its bytes
 * to receive() and ends it with disconnected(); tick() and flushBundles() need regular calls for
 * the work that depends on time. receive() splits the traffic: state frames collect in their
 * room's bundle, while envelopes go through dispatch() to a handler. Client and member records
 * refer to each other by room name, actor and client id, and roomOf() checks that both sides
 * agree. Nothing here takes a lock, so calls and directory answers belong on one thread.
 */
#include "server/RoomLogic.h"

#include "platform/net/protocol/Wire.h"
#include "server/ServerLog.h"

#include <algorithm>

namespace triada::server {

using namespace triada::wire;

namespace {
// FlatBuffers gives a null pointer for a string field the sender left out; handlers see it as an
// empty string.
std::string str(const flatbuffers::String* s) {
    return s ? s->str() : std::string();
}

std::string who(ClientId id, const std::string& nickname) {
    return "client " + std::to_string(id) + (nickname.empty() ? "" : " (" + nickname + ")");
}

// An object that does not exist counts as not owned, so a state that arrives after its object was
// destroyed raises the counter too.
template <class T> bool owns(const Room& room, int viewId, int actor, T& counter) {
    auto it = room.objects.find(viewId);
    if (it != room.objects.end() && it->second.owner == actor) return true;
    ++counter;
    return false;
}
} // namespace

// hits_ is built from the member because the parameter has been moved from. Members are
// initialized in declaration order, so rules_ has to be declared before hits_.
RoomLogic::RoomLogic(Outbox& out, RoomRules rules)
    : out_(out), rules_(std::move(rules)), hits_(rules_.hits), tokens_(std::random_device{}()) {}

void RoomLogic::connected(ClientId client, double now) {
    clients_.emplace(client, Client{client, false, {}, {}, 0, RateLimiter(rules_.messageRate, rules_.messageBurst), 0,
                                    now, FloodWatch(rules_.messageRate)});
    ServerLog::info(who(client, {}) + " connected");
}

// Unknown ids are ignored. With a positive playerTtl the member stays in the room as inactive, so
// the room is not empty and survives; with 0 the member is removed at once and the room may close
// here.
void RoomLogic::disconnected(ClientId client, double now) {
    auto it = clients_.find(client);
    if (it == clients_.end()) return;
    // A lost connection keeps the player's place for a while, so it can come back.
    if (Room* room = roomOf(it->second)) {
        // A copy, because closeIfEmpty() still uses the name after it has erased the room that
        // holds the original.
        std::string name = room->name;
        depart(*room, it->second.actor, true, now);
        closeIfEmpty(name);
    }
    ServerLog::info(who(client, it->second.nickname) + " disconnected");
    upstream_.forget(client);
    hits_.forget(client);
    clients_.erase(it);
}

void RoomLogic::receive(ClientId client, const uint8_t* data, size_t size, double now) {
    auto it = clients_.find(client);
    if (it == clients_.end()) return;
    Client& c = it->second;
    ++stats_.received;
    // The limiter comes first, so oversized and malformed messages use up the budget as well, and
    // a refused message costs no parsing.
    if (!c.limiter.allow(now)) {
        ++stats_.rateLimited;
        noteRefused(c, now);
        return;
    }
    if (size > kMaxMessageBytes) {
        ++stats_.oversized;
        return;
    }
    // State frames have their own format and are not envelopes, so they have to be recognized
    // before wire::open() sees the bytes.
    if (wire::isFrame(data, size)) return stateFrame(c, data, size, now);
    const Envelope* env = wire::open(data, size);
    if (!env) return malformedFrom(c);
    dispatch(c, *env, now);
}

// Counts unreadable envelopes and state frames together over the connection's life. The test is
// for equality so that the close is asked for once: with a limit of 5, the fifth message closes
// and a sixth that still arrives only counts.
void RoomLogic::malformedFrom(Client& c) {
    ++stats_.malformed;
    if (++c.malformed == rules_.malformedBeforeClose) {
        ServerLog::warning(who(c.id, c.nickname) + ": closed after " + std::to_string(c.malformed) +
                           " malformed messages");
        out_.close(c.id, "malformed messages");
    }
}

// FloodWatch answers 0 until the current second has more refusals than half the rate. With a
// messageRate of 40, the 21st refusal within one second marks it as flooded; a second without that
// many breaks the run, and the next flooded one starts again at 1.
void RoomLogic::noteRefused(Client& c, double now) {
    if (c.flood.refused(now) != rules_.floodSecondsBeforeClose) return;
    ++stats_.floodClosed;
    ServerLog::warning(who(c.id, c.nickname) + ": closed after " + std::to_string(rules_.floodSecondsBeforeClose) +
                       " s over the message rate");
    out_.closeAndBackOff(c.id, "too many messages");
}

// The client record stays until the transport calls disconnected(). That call must not come from
// inside out_.drop(), since it would erase from clients_ while this loop walks it.
void RoomLogic::dropSilent(double now) {
    for (auto& [id, c] : clients_)
        if (!c.welcomed && now - c.connectedAt >= rules_.helloWithin && c.connectedAt >= 0) {
            ++stats_.silentClosed;
            c.connectedAt = -1; // dropped once
            ServerLog::debug(who(id, {}) + " said no Hello in time");
            out_.drop(id, "no Hello in time");
        }
}

// Before the welcome anything but a Hello is dropped without an answer. After it a second Hello
// falls to the default case and counts as a refused operation, so the version is settled once per
// connection.
void RoomLogic::dispatch(Client& c, const Envelope& env, double now) {
    if (!c.welcomed) {
        if (env.body_type() == Body::Hello) hello(c, env);
        return;
    }
    switch (env.body_type()) {
    case Body::SetNickname: return setNickname(c, env);
    case Body::CreateRoom: return createRoom(c, env, now);
    case Body::JoinRandom: return joinRandom(c, now);
    case Body::Rejoin: return rejoin(c, env, now);
    case Body::JoinRoom: return joinNamed(c, env, now);
    case Body::LeaveRoom: return leave(c, env.body_as_LeaveRoom()->keep_inactive(), now);
    case Body::LoadScene: return loadScene(c, env);
    case Body::Instantiate: return instantiate(c, env);
    case Body::Hit: return hit(c, env, now);
    case Body::SpawnEvent: return spawnEvent(c, env);
    default: ++stats_.refusedOperations; return;
    }
}

// Both the game version and the network protocol must match; when both differ, the reason names
// the game version. The client's version text is cut to 16 characters because it goes into the log
// and the reply. Refused is sent before close(), which lets what was already sent go out first.
void RoomLogic::hello(Client& c, const Envelope& env) {
    const Hello* h = env.body_as_Hello();
    std::string version = str(h->version());
    c.nickname = cleanNickname(str(h->nickname()));
    if (version != rules_.version || h->protocol() != kProtocol) {
        ++stats_.refusedVersions;
        std::string reason = version != rules_.version
                                 ? "game version " + ServerLog::quoted(version.substr(0, 16)) +
                                       " is not served here (this server runs '" + rules_.version + "')"
                                 : "network protocol " + std::to_string(h->protocol()) +
                                       " is not served here (this server speaks " + std::to_string(kProtocol) + ")";
        ServerLog::info(who(c.id, c.nickname) + " refused: " + reason);
        out_.send(c.id, encode(Body::Refused, [&](auto& fbb) { return CreateRefusedDirect(fbb, reason.c_str()); }), true);
        out_.close(c.id, reason);
        return;
    }
    c.welcomed = true;
    ServerLog::info(who(c.id, c.nickname) + " speaks version " + version);
    out_.send(c.id, encode(Body::Welcome, [&](auto& fbb) { return CreateWelcome(fbb, c.id); }), true);
}

void RoomLogic::setNickname(Client& c, const Envelope& env) {
    c.nickname = cleanNickname(str(env.body_as_SetNickname()->nickname()));
    Room* room = roomOf(c);
    if (!room) return;
    // roomOf() returned a room, so the member exists and needs no null check.
    room->member(c.actor)->nickname = c.nickname;
    broadcast(*room, encode(Body::NicknameChanged, [&](auto& fbb) {
        return CreateNicknameChangedDirect(fbb, c.actor, c.nickname.c_str());
    }), true);
}

// The old place is given up before the name is checked, so a player alone in a room can create one
// of the same name: leave() closes the old room first. It also means that a create refused because
// the name is taken still leaves the player outside any room, while a name that is not allowed
// changes nothing.
void RoomLogic::createRoom(Client& c, const Envelope& env, double now) {
    const CreateRoom* m = env.body_as_CreateRoom();
    std::string name = str(m->name());
    if (!validName(name)) return failed(c, static_cast<int>(Operation::CreateRoom), "the room name is not allowed");
    // A player who left a room inactive gives up that place by creating another.
    leave(c, false, now);
    if (rooms_.count(name) || claiming_.count(name))
        return failed(c, static_cast<int>(Operation::CreateRoom), "a room named '" + name + "' already exists");
    int maxPlayers = std::clamp(static_cast<int>(m->max_players()), 1, kMaxPlayers);
    if (!directory_) return openRoom(c, name, maxPlayers, now);
    // The fleet's directory answers later, off the loop: the player waits for it.
    claiming_.insert(name);
    // Captures the id and not the Client, which may be gone when the answer comes. If the player
    // has left or entered another room meanwhile, a name that was granted is released again;
    // otherwise it would stay taken with no room behind it.
    directory_->claim(name, [this, id = c.id, name, maxPlayers](bool taken, const std::string& why, double at) {
        claiming_.erase(name);
        auto it = clients_.find(id);
        if (taken && it != clients_.end() && it->second.room.empty()) return openRoom(it->second, name, maxPlayers, at);
        if (taken) return directory_->release(name);
        if (it != clients_.end()) failed(it->second, static_cast<int>(Operation::CreateRoom), why);
    });
}

// The caller has made sure that the name is free; operator[] would otherwise hand back the
// existing room and overwrite its size. The creator becomes master in enter(), because a new
// room's master is 0.
void RoomLogic::openRoom(Client& c, const std::string& name, int maxPlayers, double now) {
    Room& room = rooms_[name];
    room.name = name;
    room.maxPlayers = maxPlayers;
    ServerLog::info(who(c.id, c.nickname) + " created room '" + name + "' for " + std::to_string(room.maxPlayers));
    enter(c, room, now);
}

void RoomLogic::joinRandom(Client& c, double now) {
    // A player who left a room inactive gives up that place by joining again.
    leave(c, false, now);
    // A room where someone plays comes first.
    for (bool needPlayers : {true, false})
        for (auto& [name, room] : rooms_)
            if (room.open() && (!needPlayers || room.activeCount() > 0)) return enter(c, room, now);
    if (!directory_ || !out_.canRedirect(c.id)) return failed(c, static_cast<int>(Operation::JoinRandom), "no open room");
    // The fleet's directory answers later, off the loop.
    directory_->findOpen([this, id = c.id](const std::optional<RemoteRoom>& there, double) {
        auto it = clients_.find(id);
        if (it == clients_.end() || !it->second.room.empty()) return;
        if (there) return redirect(it->second, *there);
        failed(it->second, static_cast<int>(Operation::JoinRandom), "no open room");
    });
}

void RoomLogic::joinNamed(Client& c, const Envelope& env, double now) {
    leave(c, false, now);
    auto it = rooms_.find(str(env.body_as_JoinRoom()->name()));
    if (it == rooms_.end() || !it->second.open())
        return failed(c, static_cast<int>(Operation::JoinRoom), "that room is full or closed");
    enter(c, it->second, now);
}

// Sends the address only. The connection stays open here and the client remains outside any room,
// so it is up to the client to move.
void RoomLogic::redirect(Client& c, const RemoteRoom& room) {
    ServerLog::info(who(c.id, c.nickname) + " sent to room '" + room.name + "' on " + room.host + ":" +
                    std::to_string(room.port));
    out_.send(c.id, encode(Body::Redirect, [&](auto& fbb) {
        return CreateRedirectDirect(fbb, room.host.c_str(), room.port, room.name.c_str());
    }), true);
}

// A place is taken back by room name, actor and token together. The place may still be active, as
// when a player reconnects before the old connection has timed out; only a connection that already
// holds it actively is refused.
void RoomLogic::rejoin(Client& c, const Envelope& env, double now) {
    const Rejoin* m = env.body_as_Rejoin();
    auto it = rooms_.find(str(m->name()));
    Room::Member* mem = it == rooms_.end() ? nullptr : it->second.member(m->actor());
    if (!mem || mem->token != m->token() || (mem->active && mem->client == c.id))
        return failed(c, static_cast<int>(Operation::Rejoin), "no place kept in that room");
    // The place's own token: its old connection, not yet timed out here, is gone for the player.
    if (mem->active) {
        ClientId old = mem->client;
        // The old client is detached before it is closed, so its later disconnected() finds no
        // room and cannot make the returned player inactive.
        if (auto o = clients_.find(old); o != clients_.end()) o->second.room.clear(), o->second.actor = 0;
        out_.close(old, "the player came back on another connection");
        ServerLog::info(who(c.id, c.nickname) + " takes over the place of client " + std::to_string(old));
    }
    if (roomOf(c)) leave(c, false, now);
    Room& room = it->second;
    room.bundle.forget(mem->actor);   // the new connection holds none of the old one's bundles
    mem->active = true;
    mem->client = c.id;
    mem->nickname = c.nickname;
    c.room = room.name;
    c.actor = mem->actor;
    // The master is 0 when no active member was left to take over, so the first one back gets the
    // role.
    if (room.master == 0) room.master = mem->actor;
    ServerLog::info(who(c.id, c.nickname) + " returned to room '" + room.name + "' as actor " + std::to_string(c.actor));
    sendJoined(c, room, *mem);
    broadcast(room, encode(Body::PlayerEntered, [&](auto& fbb) {
        return CreatePlayerEnteredDirect(fbb, c.actor, c.nickname.c_str());
    }), true, c.actor);
}

// Actor numbers count up and are not reused within a room. View ids are derived from them, so a
// newcomer cannot collide with the objects of someone who left. push_back may move the members, so
// Member pointers taken earlier are invalid afterwards.
void RoomLogic::enter(Client& c, Room& room, double) {
    Room::Member m;
    m.actor = room.nextActor++;
    m.client = c.id;
    m.nickname = c.nickname;
    m.token = tokens_();
    room.members.push_back(m);
    if (room.master == 0) room.master = m.actor;
    c.room = room.name;
    c.actor = m.actor;
    ServerLog::info(who(c.id, c.nickname) + " joined room '" + room.name + "' as actor " + std::to_string(m.actor) +
                    " (" + std::to_string(room.members.size()) + "/" + std::to_string(room.maxPlayers) + ")");
    sendJoined(c, room, room.members.back());
    broadcast(room, encode(Body::PlayerEntered, [&](auto& fbb) {
        return CreatePlayerEnteredDirect(fbb, c.actor, c.nickname.c_str());
    }), true, c.actor);
}

namespace {
std::vector<uint8_t> instantiateMessage(const Room::Object& o) {
    return encode(Body::Instantiate, [&](auto& fbb) {
        Vec3f p(o.position[0], o.position[1], o.position[2]);
        // Rotations are stored with w first, the order in which instantiate() fills them; a change
        // to one has to be made in both, and in joinedMessage().
        Quatf q(o.rotation[0], o.rotation[1], o.rotation[2], o.rotation[3]);
        return CreateInstantiate(fbb, CreateNetObjectDirect(fbb, o.viewId, o.owner, o.templateName.c_str(),
                                                            o.scene.c_str(), &p, &q));
    });
}
} // namespace

// Inactive members are listed too, with their flag, so the newcomer knows of places that are being
// kept. Without objects the list is sent empty and the rest is unchanged.
std::vector<uint8_t> RoomLogic::joinedMessage(Room& room, const Room::Member& me, bool withObjects) const {
    return encode(Body::JoinedRoom, [&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<Member>> members;
        for (const Room::Member& m : room.members)
            members.push_back(CreateMemberDirect(fbb, m.actor, m.nickname.c_str(), m.active));
        std::vector<flatbuffers::Offset<NetObject>> objects;
        for (const auto& [id, o] : room.objects) {
            if (!withObjects) break;
            Vec3f p(o.position[0], o.position[1], o.position[2]);
            Quatf q(o.rotation[0], o.rotation[1], o.rotation[2], o.rotation[3]);
            objects.push_back(CreateNetObjectDirect(fbb, id, o.owner, o.templateName.c_str(), o.scene.c_str(), &p, &q));
        }
        return CreateJoinedRoomDirect(fbb, room.name.c_str(), me.actor, room.master, me.token, room.scene.c_str(),
                                      &members, &objects);
    });
}

void RoomLogic::sendJoined(Client& c, Room& room, const Room::Member& me) {
    // A client takes no message over the size limit: a room with many objects sends them after
    // the join, one message each, in the order a member would have heard them.
    std::vector<uint8_t> whole = joinedMessage(room, me, true);
    if (whole.size() <= kMaxMessageBytes) return out_.send(c.id, whole, true);
    out_.send(c.id, joinedMessage(room, me, false), true);
    for (const auto& [id, o] : room.objects) out_.send(c.id, instantiateMessage(o), true);
}

void RoomLogic::failed(Client& c, int operation, const std::string& reason) {
    ++stats_.refusedOperations;
    ServerLog::info(who(c.id, c.nickname) + " refused: " + reason);
    out_.send(c.id, encode(Body::OperationFailed, [&](auto& fbb) {
        return CreateOperationFailedDirect(fbb, static_cast<Operation>(operation), reason.c_str());
    }), true);
}

// Clears the way for entering another room: afterwards the client has no room and, unless
// keepInactive took effect, no place left under this connection id. LeftRoom is sent only if it
// was actively in a room.
void RoomLogic::leave(Client& c, bool keepInactive, double now) {
    // Any place kept for this connection in another room goes for good.
    for (auto& [name, room] : rooms_)
        for (const Room::Member& m : room.members)
            if (!m.active && m.client == c.id) {
                depart(room, m.actor, false, now);
                // depart() has erased from the member list being walked, so the loop over it must
                // end here.
                break;
            }
    Room* room = roomOf(c);
    if (room) {
        std::string name = room->name;
        depart(*room, c.actor, keepInactive, now);
        out_.send(c.id, encode(Body::LeftRoom, [](auto& fbb) { return CreateLeftRoom(fbb); }), true);
    }
    c.room.clear();
    c.actor = 0;
    // The names are copied first because closeIfEmpty() erases from rooms_, which would break a
    // loop running over it.
    std::vector<std::string> names;
    for (auto& [name, r] : rooms_) names.push_back(name);
    for (const std::string& n : names) closeIfEmpty(n);
}

// Takes one member out, either for good with its objects or as inactive with its objects left in
// the room. A playerTtl of 0 turns every request to keep the place into a removal. It does not
// close an empty room; callers do that afterwards.
void RoomLogic::depart(Room& room, int actor, bool keepInactive, double now) {
    Room::Member* m = room.member(actor);
    if (!m) return;
    room.bundle.forget(actor);
    // Name and activity are copied now, because removeMember() destroys the record and both are
    // needed below.
    std::string nickname = m->nickname;
    bool wasActive = m->active;
    keepInactive = keepInactive && rules_.playerTtl > 0;
    if (keepInactive) {
        m->active = false;
        m->inactiveSince = now;
    } else {
        for (int viewId : room.removeMember(actor))
            broadcast(room, encode(Body::Destroyed, [&](auto& fbb) { return CreateDestroyed(fbb, viewId); }), true);
    }
    for (auto& [id, c] : clients_)
        if (c.room == room.name && c.actor == actor) {
            c.room.clear();
            c.actor = 0;
        }
    ServerLog::info("actor " + std::to_string(actor) + " (" + nickname + ") left room '" + room.name + "'" +
                    (keepInactive ? " and is kept inactive" : ""));
    // The others heard PlayerLeft when the member went inactive, so giving up a kept place later
    // sends them only the Destroyed messages.
    if (wasActive)
        broadcast(room, encode(Body::PlayerLeft, [&](auto& fbb) {
            return CreatePlayerLeftDirect(fbb, actor, nickname.c_str(), keepInactive);
        }), true);
    if (room.master == actor) {
        // A result of 0 leaves the room without a master until enter() or rejoin() sets the next
        // one.
        room.master = room.nextMaster(actor);
        if (room.master != 0) {
            ServerLog::info("room '" + room.name + "': actor " + std::to_string(room.master) + " is the master now");
            broadcast(room, encode(Body::MasterChanged, [&](auto& fbb) { return CreateMasterChanged(fbb, room.master); }),
                      true);
        }
    }
}

// Ends the places whose time has run out: with a playerTtl of 60, a member inactive since 100 goes
// at the first tick from 160 on. No master is chosen here, since depart() passed the role on when
// the member became inactive.
void RoomLogic::tick(double now) {
    dropSilent(now);
    std::vector<std::string> names;
    for (auto& [name, room] : rooms_) {
        // Collected first, because removeMember() changes the list that is being searched.
        std::vector<int> expired;
        for (const Room::Member& m : room.members)
            if (!m.active && now - m.inactiveSince >= rules_.playerTtl) expired.push_back(m.actor);
        for (int actor : expired) {
            for (int viewId : room.removeMember(actor))
                broadcast(room, encode(Body::Destroyed, [&](auto& fbb) { return CreateDestroyed(fbb, viewId); }), true);
            ServerLog::info("room '" + name + "': the place of actor " + std::to_string(actor) + " expired");
        }
        names.push_back(name);
    }
    for (const std::string& n : names) closeIfEmpty(n);
}

void RoomLogic::closeIfEmpty(const std::string& name) {
    auto it = rooms_.find(name);
    if (it == rooms_.end() || !it->second.members.empty()) return;
    ServerLog::info("room '" + name + "' closed");
    // waiting_ holds plain pointers to rooms, so the entry has to go before the room does, or
    // flushBundles() would follow a dangling pointer.
    waiting_.erase(&it->second);
    rooms_.erase(it);
    if (directory_) directory_->release(name);
}

void RoomLogic::loadScene(Client& c, const Envelope& env) {
    Room* room = roomOf(c);
    std::string scene = str(env.body_as_LoadScene()->scene());
    if (!room) {
        ++stats_.outOfRoom;
        return;
    }
    if (room->master != c.actor || !validName(scene) || !rules_.catalog.sceneAllowed(scene)) {
        ++stats_.refusedOperations;
        ServerLog::info(who(c.id, c.nickname) + " may not load scene " + ServerLog::quoted(scene) + " for room '" +
                        room->name + "'");
        return;
    }
    // Kept in the room so that later joiners learn the scene from their JoinedRoom message.
    room->scene = scene;
    ServerLog::info("room '" + room->name + "' loads scene '" + scene + "'");
    broadcast(*room, encode(Body::LoadScene, [&](auto& fbb) { return CreateLoadSceneDirect(fbb, scene.c_str()); }), true,
              c.actor);
}

void RoomLogic::instantiate(Client& c, const Envelope& env) {
    Room* room = roomOf(c);
    if (!room) {
        ++stats_.outOfRoom;
        return;
    }
    const NetObject* o = env.body_as_Instantiate()->object();
    int owned = static_cast<int>(std::count_if(room->objects.begin(), room->objects.end(),
                                               [&](const auto& kv) { return kv.second.owner == c.actor; }));
    std::string tpl = o ? str(o->template_name()) : std::string();
    std::string scene = o ? str(o->scene()) : std::string();
    // The null test must stay first, as the later ones read through o. Each actor has its own
    // block of view ids: were kViewIdsPerActor 1000, actor 3 could use 3001 to 3999, while 3000 is
    // refused for its remainder of 0. Ids in use, names outside the catalog and actors at their
    // object limit are refused as well.
    if (!o || o->view_id() / kViewIdsPerActor != c.actor || o->view_id() % kViewIdsPerActor == 0 ||
        room->objects.count(o->view_id()) || !validName(tpl) || !validName(scene) || owned >= rules_.maxObjectsPerActor ||
        !rules_.catalog.templateAllowed(tpl) || !rules_.catalog.sceneAllowed(scene))
        return failed(c, static_cast<int>(Operation::Instantiate), "the object cannot be made");
    Room::Object obj;
    obj.viewId = o->view_id();
    obj.owner = c.actor;
    obj.templateName = tpl;
    obj.scene = scene;
    // A position or rotation the sender left out keeps the defaults of Room::Object: the origin
    // and no rotation.
    if (const Vec3f* p = o->position()) {
        obj.position[0] = p->x();
        obj.position[1] = p->y();
        obj.position[2] = p->z();
    }
    if (const Quatf* q = o->rotation()) {
        obj.rotation[0] = q->w();
        obj.rotation[1] = q->x();
        obj.rotation[2] = q->y();
        obj.rotation[3] = q->z();
    }
    room->objects[obj.viewId] = obj;
    broadcast(*room, instantiateMessage(obj), true, c.actor);
}

// Frames bypass dispatch(), so the welcome is checked again here. The room is checked before
// decoding, so frames sent outside a room do not reach upstream_.
void RoomLogic::stateFrame(Client& c, const uint8_t* data, size_t size, double now) {
    if (!c.welcomed) return;
    Room* room = roomOf(c);
    if (!room) {
        ++stats_.outOfRoom;
        return;
    }
    UpFrame f;
    switch (upstream_.decode(c.id, data, size, now, f)) {
    case UpstreamStates::Read::Malformed: return malformedFrom(c);
    case UpstreamStates::Read::NoBaseline:
        ++stats_.noBaseline;
        // Its owner is told in the next bundle that none of its frames is held, and sends whole.
        room->bundle.holdsNone(c.actor);
        return;
    case UpstreamStates::Read::Ok: break;
    }
    // The acknowledgement in a frame counts only if the sender owns the object; otherwise the
    // whole frame is ignored.
    if (!owns(*room, f.state.viewId, c.actor, stats_.foreignStates)) return;
    ++stats_.relayedStates;
    room->bundle.heard(c.actor, f.ackTick);
    room->bundle.add(c.actor, f.seq, std::move(f.state), now);
    waiting_.insert(room);
    // Sends at once when every active owner has delivered, without waiting for bundleWait. If the
    // last flush is too recent, the room stays in waiting_ and flushBundles() sends it later.
    if (room->bundle.complete(*room) && room->bundle.mayFlush(now)) flushBundle(*room, now);
}

void RoomLogic::flushBundle(Room& room, double now) {
    ++stats_.bundles;
    stats_.statesLeftOut += room.bundle.flush(room, out_, relayed_, now);
    waiting_.erase(&room);
}

// Sends for rooms where some owner is late. With a bundleWait of 0.01, a state held since 5.000 in
// a room last flushed at 4.990 goes out from about 5.015 on, because kMinTick of 0.025 is the
// later bound. The due rooms are gathered first, since flushBundle() erases from waiting_.
void RoomLogic::flushBundles(double now) {
    std::vector<Room*> due;
    for (Room* room : waiting_)
        if (now - room->bundle.since() >= rules_.bundleWait && room->bundle.mayFlush(now)) due.push_back(room);
    for (Room* room : due) flushBundle(*room, now);
}

// The server applies no damage itself: a hit that passes hits_.judge() is forwarded to the
// object's owner alone, with the hitter's actor number. Hits on one's own objects are refused, and
// a hit on an object whose owner is inactive is dropped without being counted as refused.
void RoomLogic::hit(Client& c, const Envelope& env, double now) {
    Room* room = roomOf(c);
    if (!room) {
        ++stats_.outOfRoom;
        return;
    }
    const Hit* h = env.body_as_Hit();
    auto it = room->objects.find(h->view_id());
    if (it == room->objects.end() || it->second.owner == c.actor) {
        ++stats_.refusedOperations;
        return;
    }
    if (hits_.judge(c.id, c.actor, *room, it->second, h->damage(), now) != HitPolicy::Verdict::Pass) {
        ++stats_.refusedHits;
        return;
    }
    Room::Member* owner = room->member(it->second.owner);
    if (!owner || !owner->active) return;
    out_.send(owner->client, encode(Body::Hit, [&](auto& fbb) { return CreateHit(fbb, h->view_id(), h->damage(), c.actor); }),
              true);
}

// Passed on to the other active members and not stored, so players who join later do not hear of
// it.
void RoomLogic::spawnEvent(Client& c, const Envelope& env) {
    Room* room = roomOf(c);
    if (!room) {
        ++stats_.outOfRoom;
        return;
    }
    const SpawnEvent* s = env.body_as_SpawnEvent();
    std::string tpl = str(s->template_name());
    if (!validName(tpl) || !rules_.catalog.templateAllowed(tpl)) {
        ++stats_.refusedOperations;
        return;
    }
    Vec3f p = s->position() ? *s->position() : Vec3f(0, 0, 0);
    Quatf q = s->rotation() ? *s->rotation() : Quatf(1, 0, 0, 0);
    broadcast(*room, encode(Body::SpawnEvent, [&](auto& fbb) {
        return CreateSpawnEventDirect(fbb, tpl.c_str(), &p, &q, c.actor);
    }), true, c.actor);
}

// Gives the room only while the client actively holds its place. The client id is compared as
// well, because after a rejoin the same actor may belong to another connection.
Room* RoomLogic::roomOf(Client& c) {
    if (c.room.empty()) return nullptr;
    auto it = rooms_.find(c.room);
    if (it == rooms_.end()) return nullptr;
    Room::Member* m = it->second.member(c.actor);
    return m && m->active && m->client == c.id ? &it->second : nullptr;
}

// Actors are numbered from 1, so an exceptActor of 0 leaves nobody out.
void RoomLogic::broadcast(Room& room, const std::vector<uint8_t>& bytes, bool reliable, int exceptActor) {
    for (const Room::Member& m : room.members)
        if (m.active && m.actor != exceptActor) out_.send(m.client, bytes, reliable);
}

} // namespace triada::server
