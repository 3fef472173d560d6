#pragma once

#include "platform/net/RoomLink.h"

struct EmscriptenWebSocketOpenEvent;
struct EmscriptenWebSocketMessageEvent;
struct EmscriptenWebSocketCloseEvent;

namespace triada {

// A room server over the browser's own WebSocket (binary frames, one message a frame): the web
// build's transport, since a page can send no UDP. The page gives the address's scheme and path
// (`Module.triadaRoomUrl`). The browser delivers what arrives between frames; `service` hands it on.
class BrowserWsLink : public RoomLink {
public:
    // Unsent bytes past which a state is left out rather than queued behind the others: TCP
    // keeps order, so a queue of old states would only delay the newest.
    static constexpr unsigned long long kStateBacklog = 16 * 1024;

    ~BrowserWsLink() override;
    bool start(const std::string& host, uint16_t port) override;
    void service(int timeoutMs, std::vector<Event>& out) override;
    void flush() override {}
    void send(const std::vector<uint8_t>& bytes, bool reliable) override;
    void close() override;
    void abandon() override;
    bool open() const override { return open_; }
    // The browser answers the server's pings itself and never shows them to the page.
    bool hearsKeepAlive() const override { return false; }
    uint64_t bytesSent() const override { return sent_; }
    uint64_t bytesReceived() const override { return received_; }
    uint64_t packetsSent() const override { return framesSent_; }
    uint64_t packetsReceived() const override { return framesReceived_; }
    // States left out because the socket had not sent the ones before.
    uint64_t statesLeftOut() const { return leftOut_; }

private:
    static int onOpen(int, const EmscriptenWebSocketOpenEvent*, void* self);
    static int onMessage(int, const EmscriptenWebSocketMessageEvent* event, void* self);
    static int onClose(int, const EmscriptenWebSocketCloseEvent* event, void* self);
    void ended(bool closedByServer);

    int socket_ = 0;
    std::vector<Event> events_;
    bool open_ = false;
    bool ended_ = false;
    uint64_t sent_ = 0, received_ = 0, framesSent_ = 0, framesReceived_ = 0, leftOut_ = 0;
};

} // namespace triada
