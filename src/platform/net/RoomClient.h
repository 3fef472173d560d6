#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/net/NetTypes.h"
#include "platform/net/PhotonView.h"
#include "platform/net/RoomSettings.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace triada {

class Engine;
class GameObject;
class PhotonView;
class RoomConnection;
class TemplateLibrary;

// The room service as the game sees it: nickname, game version, scene synchronisation,
// connect, create, join, leave, scene loads for the room, networked instantiation, hits and
// spawn events, with the callbacks delivered to the scene's RoomCallbacks behaviours at the
// start of each frame. Owned objects stream their state at 20 Hz.
class RoomClient : public EngineModule {
public:
    static constexpr double kStatePeriod = 0.05;

    RoomClient(Engine& engine, RoomSettings settings, std::string templatesDir);
    ~RoomClient() override;

    static RoomClient* of(Engine& engine);

    // Starts a local triada-server when the configured one is on this machine and none answers.
    void allowLocalServer(std::string serverBinary) { localServerBinary_ = std::move(serverBinary); }

    void setNickName(const std::string& nickname);
    const std::string& nickName() const { return nickname_; }
    void setAutomaticallySyncScene(bool on) { syncScene_ = on; }
    bool automaticallySyncScene() const { return syncScene_; }
    void setGameVersion(const std::string& version) { version_ = version; }
    const std::string& gameVersion() const { return version_; }

    void ConnectUsingSettings();
    void CreateRoom(const std::string& name, int maxPlayers);
    void JoinRandomRoom();
    void LeaveRoom(bool becomeInactive);
    // Loads the scene here; the master client's load is followed by the room.
    void LoadLevel(const std::string& scene);
    // Makes the template here, owned by the local player, and on every client of the room.
    GameObject* Instantiate(const std::string& templateName, Vec3 position, Quat rotation);
    // Makes the template here and once on every other client of the room, which shows it with
    // this player as its owner; nothing of it is kept or streamed.
    GameObject* SpawnForRoom(const std::string& templateName, Vec3 position, Quat rotation);
    // Asks the owner of `target` to apply `damage` to it.
    void SendHit(const PhotonView& target, int damage);

    bool isConnected() const;
    bool inRoom() const;
    // Getting back into the room after the connection was lost.
    bool reconnecting() const { return reconnecting_; }
    // How long a lost player keeps trying: about the server's default time a place is kept.
    static constexpr double kRejoinFor = 25;
    bool isMasterClient() const;
    int localActor() const;
    std::string nicknameOf(int actor) const;
    const RoomSettings& settings() const { return settings_; }
    RoomConnection& connection() { return *conn_; }

    void beginFrame(Engine&) override;
    void lateUpdate(Engine&) override;
    void sceneUnloading(Engine&) override;
    void sceneLoaded(Engine&) override;

private:
    template <class F> void callBehaviours(const F& call);
    void wireEvents();
    GameObject* spawn(const NetObjectInfo& o, bool mine);
    void spawnRoomObjects();
    void onState(const NetState& s);
    void onHit(int viewId, int damage, int fromActor);
    void startLocalServer();
    void startRejoining();
    void retryRejoining();
    void stopRejoining(const std::string& why);
    void catchUpWithRoom();
    // Loads the scene the room's master chose, when it is an arena scene this game has; any
    // other stays unloaded with a warning, so no member can end another's game.
    void followRoomScene(const std::string& scene);

    Engine& engine_;
    RoomSettings settings_;
    std::unique_ptr<RoomConnection> conn_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::string nickname_;
    std::string version_ = "2";
    bool syncScene_ = false;
    bool wantConnection_ = false;
    int nextView_ = 0;
    double nextState_ = 0;
    double lastState_ = -1e9;
    uint64_t bundlesSeen_ = 0;
    std::string pendingScene_;
    std::map<int, Ref<PhotonView>> views_;   // the networked objects of the current scene
    std::string localServerBinary_;
    int localServerPid_ = 0;
    bool triedLocalServer_ = false;
    bool reconnecting_ = false;
    double retryAt_ = 0, retryDelay_ = 0, giveUpAt_ = 0;   // steady seconds
};

} // namespace triada
