#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/net/RoomCallbacks.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <string>

namespace triada {

class RoomClient;

// The lobby of the online arena: a generated nickname the player may edit, the connection to
// the room service, the create and join buttons and the log. The scenes' `LobbyMan` and
// `LobbyManager` differ only in the room and arena scene they ask for: "Arcades 1" and
// "Arcades".
class Lobby : public Behaviour, public RoomCallbacks {
public:
    static constexpr int kMaxPlayers = 5;
    static constexpr const char* kGameVersion = "2";

    Ref<Text> LogText;
    Ref<InputField> NickNameInput;

    void start() override;
    void CreateRoom();
    void JoinRoom();
    void Log(const std::string& message);

    void OnConnectedToMaster() override;
    void OnJoinedRoom() override;
    void OnDisconnected(const std::string& reason) override;
    // A refused create or join is told on the screen, in Russian.
    void OnCreateRoomFailed(const std::string& reason) override;
    void OnJoinRandomFailed(const std::string& reason) override;

    explicit Lobby(std::string room) : room_(std::move(room)) {}

    const std::string& roomName() const { return room_; }

    static void describe(TypeRegistry& r);

private:
    RoomClient& room() const;
    void takeNickname();
    std::string room_;
};

} // namespace triada
