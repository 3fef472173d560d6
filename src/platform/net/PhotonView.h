#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"
#include "platform/net/NetTypes.h"

#include <deque>
#include <string>
#include <vector>

namespace triada {

class RoomClient;

// The network identity of a networked object: its view id, the actor that owns it and, on the
// copies other players own, the owner's streamed states, shown interpolated 0.1 s behind.
class PhotonView : public Behaviour {
public:
    static constexpr double kInterpolationDelay = 0.1;
    static constexpr double kValuesRefresh = 1.0;

    int viewID = 0;
    int ownerActor = 0;

    // True on the copy the local player owns (and on objects made outside a room).
    bool IsMine() const;
    std::string ownerNickname() const;

    // Animator triggers fired on the owned copy since its last state; the heroes report them.
    void noteTrigger(const std::string& name);

    void update() override;

    static void describe(TypeRegistry& r);

private:
    friend class RoomClient;
    struct Snapshot {
        double at = 0;
        Vec3 position{0, 0, 0};
        Vec3 scale{1, 1, 1};
    };
    // Owner side: the state to send at `now` (unscaled seconds), its position as it was at
    // `due`, the moment the state was due: states then sample the path at even steps (a frame
    // falls anywhere in a period), so a steady run reads as steady. The streamed fields go along
    // when they changed and at least once a second, so a lost state cannot keep them stale long.
    NetState takeState(double now, double due);
    // Remote side.
    void receive(const NetState& s, double now);

    RoomClient* client_ = nullptr;
    bool remote_ = false;
    uint16_t seq_ = 0;
    uint16_t lastSeq_ = 0;
    bool heard_ = false;
    std::vector<int> sentValues_;
    double valuesSentAt_ = -1e9;
    std::vector<int> triggers_;
    std::deque<Snapshot> snapshots_;
};

} // namespace triada
