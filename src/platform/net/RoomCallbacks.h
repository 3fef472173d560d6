#pragma once

#include "platform/net/NetTypes.h"

#include <string>
#include <vector>

namespace triada {

// Behaviours that want the room service's callbacks derive from this beside Behaviour; the
// room client calls every such behaviour of the active scene on the engine's thread.
class RoomCallbacks {
public:
    virtual ~RoomCallbacks() = default;
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(const std::string& /*reason*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnCreateRoomFailed(const std::string& /*reason*/) {}
    virtual void OnJoinRandomFailed(const std::string& /*reason*/) {}
    virtual void OnPlayerEnteredRoom(const NetPlayer&) {}
    virtual void OnPlayerLeftRoom(const NetPlayer&) {}
    virtual void OnMasterClientSwitched(const NetPlayer&) {}
    // The connection was lost in a room: the client is getting back into it by itself.
    virtual void OnReconnecting() {}
    // Back in the same room under the same actor number.
    virtual void OnRejoinedRoom() {}
};

// A behaviour on a networked object that streams fields of its own beside the transform and
// the animator, and takes the hits other players send to it.
class NetworkedFields {
public:
    virtual ~NetworkedFields() = default;
    // Owner side: the values sent with each state.
    virtual std::vector<int> netValues() const = 0;
    // Remote copies: the owner's latest values.
    virtual void applyNetValues(const std::vector<int>& values) = 0;
    // Owner side: the client of actor `fromActor` hit this object.
    virtual void applyNetHit(int damage, int fromActor) = 0;
};

} // namespace triada
