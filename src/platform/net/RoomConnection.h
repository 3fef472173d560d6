#pragma once

#include "platform/net/NetTypes.h"
#include "platform/net/RoomLink.h"
#include "platform/net/StateStream.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace triada {

// One client's connection to a room server over ENet (or WebSocket): it sends the room operations and turns
// what the server says into events and the room's current members, master, scene and objects.
// Nothing happens between calls to `service`, which runs on the caller's thread.
class RoomConnection {
public:
    struct Events {
        std::function<void()> connected;                         // the server accepted the version
        std::function<void(const std::string&)> disconnected;    // with the server's reason if any
        std::function<void()> joinedRoom;
        std::function<void()> leftRoom;
        std::function<void(RoomOperation, const std::string&)> operationFailed;
        std::function<void(const NetPlayer&)> playerEntered;
        std::function<void(const NetPlayer&)> playerLeft;
        std::function<void(const NetPlayer&)> nicknameChanged;
        std::function<void(int)> masterChanged;
        std::function<void(const std::string&)> loadScene;
        std::function<void(const NetObjectInfo&)> instantiated;  // made by another member
        std::function<void(int)> destroyed;
        std::function<void(const NetState&)> state;
        std::function<void(int viewId, int damage, int fromActor)> hit;
        std::function<void(const NetObjectInfo&)> spawnEvent;    // viewId 0; owner is the sender
    };
    Events events;

    // An owner's next state goes this much sooner than a period after the room's last bundle
    // (the way to the server and back), so the members of a room send theirs together.
    static constexpr double kBundleLead = 0.002;
    // A server heard from not at all for this long (it pings every 2 s) is taken for lost.
    static constexpr double kSilence = 5;

    RoomConnection();
    ~RoomConnection();
    RoomConnection(const RoomConnection&) = delete;
    RoomConnection& operator=(const RoomConnection&) = delete;

    // The transport of the next `connect`: the platform's (ENet; WebSocket in a page) unless told otherwise.
    void setTransport(RoomTransport transport) { transport_ = transport; }
    // The local address the next connections send from (over UDP); empty for the system's choice.
    void setSourceAddress(const std::string& localHost) { source_ = localHost; }
    // The current link's socket to wait on, or -1 (see RoomLink::waitHandle).
    int waitHandle() const;
    // Starts connecting; false when the address cannot be resolved or no socket is free.
    bool connect(const std::string& host, uint16_t port, const std::string& version, const std::string& nickname);
    void disconnect();
    // Handles what arrived and sends what is queued; waits at most `timeoutMs` for the first event.
    void service(int timeoutMs = 0);

    bool connecting() const;
    bool connected() const { return welcomed_; }
    // The last connection went silent (rather than being closed by either end): a place in its
    // room, if it had one, is kept for `rejoinRoom`.
    bool lost() const { return lost_; }
    bool inRoom() const { return !room_.empty(); }

    void setNickname(const std::string& nickname);
    void createRoom(const std::string& name, int maxPlayers);
    void joinRandomRoom();
    // Joins the named room on the server connected to.
    void joinRoom(const std::string& name);
    // Returns to the room last left inactive (or lost with the connection), under the same actor number.
    void rejoinRoom();
    void leaveRoom(bool keepInactive);
    void loadScene(const std::string& scene);
    void instantiate(const NetObjectInfo& object);
    void sendState(const NetState& state);
    void sendHit(int viewId, int damage);
    void sendSpawnEvent(const std::string& templateName, Vec3 position, Quat rotation);

    // Sends raw bytes as they are, for tests of what the server refuses.
    void sendRaw(const std::vector<uint8_t>& bytes, bool reliable);
    // Takes bytes as if the server had sent them, for the fuzzer of the client's decoding.
    void receiveRaw(const uint8_t* data, size_t size) { handle(data, size); }

    const std::string& roomName() const { return room_; }
    // The server connected to; a random join may move the connection to another server of the fleet.
    const std::string& serverHost() const { return host_; }
    uint16_t serverPort() const { return port_; }
    int actor() const { return actor_; }
    int master() const { return master_; }
    bool isMaster() const { return inRoom() && master_ == actor_; }
    const std::string& roomScene() const { return roomScene_; }
    const std::vector<NetPlayer>& players() const { return players_; }
    const std::map<int, NetObjectInfo>& objects() const { return objects_; }
    std::string nicknameOf(int actor) const;
    const std::string& nickname() const { return nickname_; }
    // Bytes this connection sent and received, the transport's framing included.
    // State bundles heard from the room: each one marks a tick of the room.
    uint64_t bundlesReceived() const { return bundles_; }
    // Bundles dropped unread: malformed, or written against a bundle this client does not hold.
    uint64_t bundlesUnread() const { return stream_.undecodable(); }
    uint64_t bytesSent() const;
    uint64_t bytesReceived() const;
    // Datagrams this connection sent and received (each with 28 bytes of IPv4 and UDP headers
    // on the wire besides).
    uint64_t datagrams() const;

private:
    void transmit(const std::vector<uint8_t>& bytes, bool reliable);
    // Says goodbye to the server when connected and forgets the link.
    void closeLink();
    void handle(const uint8_t* data, size_t size);
    void dropConnection(const std::string& reason);
    void forgetRoom();
    void followRedirect();

    std::unique_ptr<RoomLink> link_;
    RoomTransport transport_ = kPlatformTransport;
    std::string source_;
    bool opened_ = false;   // the link connected (the version may not be accepted yet)
    std::string version_;
    std::string nickname_;
    bool welcomed_ = false;
    bool lost_ = false;
    int unheardRetries_ = 0;      // connects tried again since the last Welcome
    uint32_t heardPackets_ = 0;   // datagrams received when last counted, at `heardAt_`
    double heardAt_ = 0;
    std::string refusal_;
    std::string room_;
    int actor_ = 0;
    int master_ = 0;
    std::string roomScene_;
    std::vector<NetPlayer> players_;
    std::map<int, NetObjectInfo> objects_;
    // The place kept after leaving inactive.
    std::string keptRoom_;
    int keptActor_ = 0;
    uint64_t token_ = 0;
    uint64_t bundles_ = 0;
    StateStream stream_;
    std::string host_;
    uint16_t port_ = 0;
    // A redirect heard during `service`, followed once its events are handled.
    struct Redirect {
        std::string host;
        uint16_t port = 0;
        std::string room;
    };
    std::optional<Redirect> redirect_;
    // The room to join once the server a redirect named welcomes this connection.
    std::string joinOnWelcome_;
    bool redirectedJoin_ = false;
};

} // namespace triada
