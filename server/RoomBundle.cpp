#include "server/RoomBundle.h"

#include "platform/net/protocol/Wire.h"
#include "server/Room.h"

#include <algorithm>

namespace triada::server {

using namespace triada::wire;

bool RoomBundle::has(int viewId) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.viewId == viewId; });
}

void RoomBundle::add(int actor, const State& state, double now) {
    const PackedState* p = state.s();
    Entry e;
    e.actor = actor;
    e.arrived = now;
    e.viewId = p->view_id();
    e.seq = p->seq();
    e.animBools = p->anim_bools();
    e.x = p->x();
    e.y = p->y();
    e.scaleX = p->scale_x();
    e.scaleY = p->scale_y();
    if (state.triggers())
        for (const flatbuffers::String* t : *state.triggers()) e.triggers.push_back(t->str());
    if (state.values()) e.values.assign(state.values()->begin(), state.values()->end());
    if (entries_.empty()) since_ = now;
    entries_.push_back(std::move(e));
}

bool RoomBundle::complete(const Room& room) const {
    for (const Room::Member& m : room.members) {
        if (!m.active) continue;
        bool owner = std::any_of(room.objects.begin(), room.objects.end(),
                                 [&](const auto& kv) { return kv.second.owner == m.actor; });
        bool sent = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.actor == m.actor; });
        if (owner && !sent) return false;
    }
    return true;
}

std::vector<uint8_t> RoomBundle::encodeFor(int receiver, size_t from, size_t to) const {
    return encode(Body::StateBundle, [&](flatbuffers::FlatBufferBuilder& fbb) {
        // Most states carry no triggers or values: those go as bare structs, 16 bytes each.
        std::vector<PackedState> plain;
        std::vector<flatbuffers::Offset<State>> full;
        for (size_t i = from; i < to; ++i) {
            const Entry& e = entries_[i];
            if (e.actor == receiver) continue;
            PackedState p(e.viewId, e.seq, e.animBools, e.x, e.y, e.scaleX, e.scaleY);
            if (e.triggers.empty() && e.values.empty()) {
                plain.push_back(p);
                continue;
            }
            std::vector<flatbuffers::Offset<flatbuffers::String>> triggers;
            for (const std::string& t : e.triggers) triggers.push_back(fbb.CreateString(t));
            auto tv = triggers.empty() ? 0 : fbb.CreateVector(triggers);
            auto vv = e.values.empty() ? 0 : fbb.CreateVector(e.values);
            full.push_back(CreateState(fbb, &p, tv, vv));
        }
        auto pv = plain.empty() ? 0 : fbb.CreateVectorOfStructs(plain);
        auto fv = full.empty() ? 0 : fbb.CreateVector(full);
        return CreateStateBundle(fbb, tick_, pv, fv);
    });
}

void RoomBundle::sendTo(Outbox& out, ClientId client, int receiver, size_t from, size_t to) const {
    std::vector<uint8_t> bytes = encodeFor(receiver, from, to);
    if (bytes.size() <= kMaxMessageBytes || to - from < 2) return out.send(client, bytes, false);
    size_t half = from + (to - from) / 2;
    sendTo(out, client, receiver, from, half);
    sendTo(out, client, receiver, half, to);
}

void RoomBundle::flush(const Room& room, Outbox& out, std::vector<double>& arrivals) {
    if (entries_.empty()) return;
    for (const Room::Member& m : room.members) {
        if (!m.active) continue;
        bool any = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.actor != m.actor; });
        if (any) sendTo(out, m.client, m.actor, 0, entries_.size());
    }
    for (const Entry& e : entries_) arrivals.push_back(e.arrived);
    entries_.clear();
    ++tick_;
}

} // namespace triada::server
