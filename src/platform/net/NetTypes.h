#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace triada {

// A member of the room as the room service reports it.
struct NetPlayer {
    int actor = 0;
    std::string nickname;
    bool active = true;
};

// A networked object of the room: made by `owner` from the template `templateName` in `scene`.
struct NetObjectInfo {
    int viewId = 0;
    int owner = 0;
    std::string templateName;
    std::string scene;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
};

// One streamed state of a networked object.
struct NetState {
    int viewId = 0;
    uint32_t seq = 0;
    Vec3 position{0, 0, 0};
    Vec3 scale{1, 1, 1};
    uint32_t animBools = 0;
    std::vector<int> triggers;   // animator triggers fired, by their place among the controller's triggers
    std::vector<int> values;
};

} // namespace triada

namespace triada {

// The room operations a server may refuse.
enum class RoomOperation { Connect, CreateRoom, JoinRandom, Rejoin, Instantiate, LoadScene, JoinRoom };

} // namespace triada
