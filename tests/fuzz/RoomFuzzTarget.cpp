// The room logic and the client's decoding under libFuzzer: a script of connects, messages and
// waits drives one RoomLogic; whatever it answers is decoded by the receiving client's own
// RoomConnection (state bundles by its stream). Beyond surviving, every answer must be one a
// client accepts and one the rules allow: within the size limit, scenes and templates of the
// catalog, hits within the cap.

#include "RoomFuzzInput.h"

#include "platform/net/RoomConnection.h"
#include "platform/net/protocol/StateFrame.h"
#include "platform/net/protocol/Wire.h"
#include "server/RoomLogic.h"
#include "server/ServerLog.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace triada::fuzz {
namespace {

using namespace triada::wire;

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "room fuzz: %s\n", what);
    std::abort();
}

std::string str(const flatbuffers::String* s) {
    return s ? s->str() : std::string();
}

// Delivers the logic's answers to the clients, checking each against the rules first.
class Clients : public server::Outbox {
public:
    explicit Clients(const server::RoomRules& rules) : rules_(rules) {}
    std::array<std::unique_ptr<RoomConnection>, kClients> conns;

    void send(server::ClientId to, const std::vector<uint8_t>& bytes, bool) override {
        if (bytes.size() > kMaxMessageBytes) broken("a message over the size a client accepts");
        // A state bundle goes as a frame of its own, which the client's stream decodes.
        if (!isFrame(bytes.data(), bytes.size())) {
            const Envelope* env = open(bytes.data(), bytes.size());
            if (!env) broken("the server sent a message that does not verify");
            check(*env);
        } else if (!readHead(bytes.data(), bytes.size()) || !readHead(bytes.data(), bytes.size())->bundle) {
            broken("the server sent a frame that is no bundle");
        }
        if (to >= 1 && to <= kClients && conns[to - 1]) conns[to - 1]->receiveRaw(bytes.data(), bytes.size());
    }
    void close(server::ClientId, const std::string&) override {}

private:
    void check(const Envelope& env) const {
        switch (env.body_type()) {
        case Body::LoadScene:
            if (!rules_.catalog.sceneAllowed(str(env.body_as_LoadScene()->scene()))) broken("a scene outside the catalog");
            break;
        case Body::Instantiate: {
            const NetObject* o = env.body_as_Instantiate()->object();
            if (!o || !rules_.catalog.templateAllowed(str(o->template_name()))) broken("a template outside the catalog");
            break;
        }
        case Body::SpawnEvent:
            if (!rules_.catalog.templateAllowed(str(env.body_as_SpawnEvent()->template_name())))
                broken("a spawned template outside the catalog");
            break;
        case Body::Hit: {
            int damage = env.body_as_Hit()->damage();
            if (damage < 0 || damage > rules_.hits.strongest) broken("a hit no hero can deal");
            break;
        }
        default: break;
        }
    }
    const server::RoomRules& rules_;
};

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool more() const { return at < size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    std::vector<uint8_t> blob() {
        size_t n = byte();
        n |= static_cast<size_t>(byte()) << 8;
        n = std::min(n, size - at);
        std::vector<uint8_t> out(data + at, data + at + n);
        at += n;
        return out;
    }
};

int run(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        server::ServerLog::setLevel(server::ServerLog::Level::Warning);
        return true;
    }();
    (void)quiet;
    server::RoomRules rules;
    rules.playerTtl = 0.2; // places kept inactive expire within a script
    Clients clients(rules);
    server::RoomLogic logic(clients, rules);
    double now = 1000;
    Reader in{data, size};
    while (in.more()) {
        uint8_t op = in.byte();
        int k = (op / static_cast<int>(Op::Count)) % kClients;
        server::ClientId id = static_cast<server::ClientId>(k + 1);
        switch (static_cast<Op>(op % static_cast<int>(Op::Count))) {
        case Op::Connect:
            if (!clients.conns[k]) {
                clients.conns[k] = std::make_unique<RoomConnection>();
                logic.connected(id, now);
            }
            break;
        case Op::Leave:
            if (clients.conns[k]) {
                logic.disconnected(id, now);
                clients.conns[k].reset();
            }
            break;
        case Op::Message: {
            std::vector<uint8_t> m = in.blob();
            logic.receive(id, m.data(), m.size(), now);
            break;
        }
        case Op::Wait:
            now += in.byte() * 0.001;
            logic.tick(now);
            logic.flushBundles(now);
            break;
        case Op::Client: {
            std::vector<uint8_t> m = in.blob();
            if (clients.conns[k]) clients.conns[k]->receiveRaw(m.data(), m.size());
            break;
        }
        default: break;
        }
    }
    logic.tick(now + 60);
    return 0;
}

} // namespace
} // namespace triada::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return triada::fuzz::run(data, size);
}
