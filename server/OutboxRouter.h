#pragma once

#include "server/Outbox.h"

namespace triada::server {

// The room logic's one outbox when more than one transport feeds it: each reply goes to the
// transport that owns the connection. The second transport's connections carry `kSecondBit`
// in their ids, so routing needs no table.
class OutboxRouter : public Outbox {
public:
    static constexpr ClientId kSecondBit = 0x80000000u;

    explicit OutboxRouter(Outbox& first) : first_(first) {}
    void attach(Outbox& second) { second_ = &second; }
    void detach() { second_ = nullptr; }

    void send(ClientId to, const std::vector<uint8_t>& bytes, bool reliable) override {
        if (Outbox* o = route(to)) o->send(to, bytes, reliable);
    }
    void close(ClientId who, const std::string& reason) override {
        if (Outbox* o = route(who)) o->close(who, reason);
    }
    void drop(ClientId who, const std::string& reason) override {
        if (Outbox* o = route(who)) o->drop(who, reason);
    }
    void closeAndBackOff(ClientId who, const std::string& reason) override {
        if (Outbox* o = route(who)) o->closeAndBackOff(who, reason);
    }

    bool canRedirect(ClientId who) const override {
        const Outbox* o = route(who);
        return o && o->canRedirect(who);
    }

private:
    Outbox* route(ClientId id) const { return (id & kSecondBit) ? second_ : &first_; }
    Outbox& first_;
    Outbox* second_ = nullptr;
};

} // namespace triada::server
