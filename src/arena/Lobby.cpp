/*
 * Takes the player from a generated nickname to a loaded arena scene. start names the player and
 * connects; the create and join buttons then store the edited nickname and ask for a room. The
 * answers come back through the On callbacks, which write to the on-screen log and, on a
 * successful join, load the scene. room_ serves both as the name of the created room and as the
 * scene to load.
 */
#include "arena/Lobby.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"
#include "platform/net/RoomClient.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"

namespace triada {

RoomClient& Lobby::room() const {
    RoomClient* c = RoomClient::of(engine());
    if (!c) throw MissingReferenceError("lobby on '" + gameObject().name() + "': the game runs without a room service");
    return *c;
}

void Lobby::start() {
    std::string nickname = "Player" + std::to_string(random().range(1000, 9999));
    RoomClient& c = room();
    c.setNickName(nickname);
    // The field has to hold the generated name as well, because takeNickname reads the nickname
    // from there when a button is pressed.
    NickNameInput->text = nickname;
    Log("Имя игрока: " + c.nickName());
    c.setAutomaticallySyncScene(true);
    c.setGameVersion(kGameVersion);
    c.ConnectUsingSettings();
}

void Lobby::Log(const std::string& message) {
    triada::Log::info(message);
    // Appends, so earlier messages stay on screen; the newline comes first, even before the first
    // message.
    LogText->text += "\n" + message;
}

// Runs before the room request, so an edit made up to the button press is the name the player
// enters with. It is also saved under kNickname.
void Lobby::takeNickname() {
    room().setNickName(NickNameInput->text);
    SavedProgress(prefs()).set(save_keys::kNickname, NickNameInput->text);
}

void Lobby::CreateRoom() {
    takeNickname();
    room().CreateRoom(room_, kMaxPlayers);
}

void Lobby::JoinRoom() {
    takeNickname();
    // Names no room, so the service picks one; if it has none to offer, OnJoinRandomFailed tells
    // the player.
    room().JoinRandomRoom();
}

void Lobby::OnConnectedToMaster() {
    Log("Можно войти или создать комнату на 5 человек");
}

// Without a room server the player is told why the buttons do nothing; the transport's reason
// is for the log.
void Lobby::OnDisconnected(const std::string&) {
    Log("Нет связи с сервером комнат");
}

void Lobby::OnCreateRoomFailed(const std::string& reason) {
    // The service names a taken room "already exists"; anything else is told plainly.
    if (reason.find("already exists") != std::string::npos)
        Log("Комната «" + room_ + "» уже есть: нажмите «Войти в комнату»");
    else
        Log("Комнату создать не удалось, попробуйте ещё раз");
}

void Lobby::OnJoinRandomFailed(const std::string&) {
    Log("Свободной комнаты нет: создайте свою");
}

void Lobby::OnJoinedRoom() {
    Log("Вход в комнату...");
    room().LoadLevel(room_);
}

void Lobby::describe(TypeRegistry& r) {
    // One class serves two registered names; the second value of each pair becomes that lobby's
    // room_.
    for (auto [name, room] : {std::pair{"LobbyMan", "Arcades 1"}, std::pair{"LobbyManager", "Arcades"}})
        r.addRow<Lobby>(name, std::string(room), [](TypeRegistry::Builder<Lobby>& b) {
            b.field("LogText", &Lobby::LogText)
                .field("NickNameInput", &Lobby::NickNameInput)
                .method("CreateRoom", &Lobby::CreateRoom)
                .method("JoinRoom", &Lobby::JoinRoom);
        });
}

} // namespace triada
