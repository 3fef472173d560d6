#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace triada {

// How a room client reaches its server: ENet over UDP, or WebSocket over TCP where UDP cannot go.
enum class RoomTransport { Enet, WebSocket };
// A page can open only WebSockets.
#ifdef __EMSCRIPTEN__
inline constexpr RoomTransport kPlatformTransport = RoomTransport::WebSocket;
#else
inline constexpr RoomTransport kPlatformTransport = RoomTransport::Enet;
#endif

// One connection to a room server, as the room client needs it: opened, messages, closed.
// Nothing happens between calls to `service`, which runs on the caller's thread.
class RoomLink {
public:
    struct Event {
        enum class Kind { Opened, Message, Closed } kind;
        std::vector<uint8_t> bytes;
        bool closedByServer = false;   // Closed: the server said goodbye (not a loss)
    };
    static std::unique_ptr<RoomLink> make(RoomTransport transport);

    virtual ~RoomLink() = default;
    // Starts connecting; false when the address cannot be resolved or no socket is free.
    virtual bool start(const std::string& host, uint16_t port) = 0;
    // What happened since the last call, waiting at most `timeoutMs` for the first of it.
    virtual void service(int timeoutMs, std::vector<Event>& out) = 0;
    // Sends what is queued now rather than at the next `service`.
    virtual void flush() = 0;
    // Reliable messages arrive in order; a state may be dropped (an older one arriving late is).
    virtual void send(const std::vector<uint8_t>& bytes, bool reliable) = 0;
    // Says goodbye to the server at once.
    virtual void close() = 0;
    // Lets the connection go without a word, the server being gone.
    virtual void abandon() = 0;
    virtual bool open() const = 0;
    // Whether the server's keep-alive counts among the packets received: where it does not, the
    // room client cannot tell a quiet server from a gone one, and waits for the link to close.
    virtual bool hearsKeepAlive() const { return true; }
    // Bytes on the wire, the transport's framing included (not the IP and UDP or TCP headers).
    virtual uint64_t bytesSent() const = 0;
    virtual uint64_t bytesReceived() const = 0;
    // Datagrams (ENet) or frames (WebSocket) sent and received.
    virtual uint64_t packetsSent() const = 0;
    virtual uint64_t packetsReceived() const = 0;
    // A socket that turns readable when there is something to service, for a caller that waits
    // on many links at once; -1 when there is none to wait on (service it every turn).
    virtual int waitHandle() const { return -1; }
    // The local address to send from (before `start`); empty for the system's choice. Only
    // links over UDP use it: a load run spreads its players over loopback addresses this way.
    virtual void sendFrom(const std::string& localHost) { (void)localHost; }
};

} // namespace triada
