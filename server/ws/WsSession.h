#pragma once

#include "server/Outbox.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace triada::server {

class WsServer;

// One WebSocket connection: binary frames, one message a frame. Reliable messages wait their
// turn in order; a state waits only until a newer flush brings the next ones, so a slow
// receiver gets the latest states rather than a growing queue of stale ones.
class WsSession : public std::enable_shared_from_this<WsSession> {
public:
    // A receiver this far behind on reliable messages is let go rather than buffered for.
    static constexpr size_t kMaxQueuedBytes = 1 << 20;
    // The kernel's send buffer of the socket, kept small (the system doubles it): what waits
    // there cannot be left out when newer states come, so a slow receiver's queue stays here.
    static constexpr int kSendBuffer = 8 * 1024;

    WsSession(boost::asio::ip::tcp::socket socket, ClientId id, uint32_t address, WsServer& server);

    // Upgrades the connection within `handshakeWithin` seconds, then reads until it closes.
    void start(double handshakeWithin, double idleWithin);
    // `flush` numbers the server's turns: states of an older turn still waiting are left out.
    void send(const std::vector<uint8_t>& bytes, bool reliable, uint64_t flush);
    // Closes once what was queued has gone out.
    void closeWhenSent();
    // Lets the connection go at once; the server hears no more of it.
    void abort();

    ClientId id() const { return id_; }
    uint32_t address() const { return address_; }

private:
    void read();
    void writeNext();
    void finish();

    boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
    ClientId id_;
    uint32_t address_;
    WsServer* server_;
    boost::beast::flat_buffer in_;
    std::deque<std::vector<uint8_t>> reliable_;
    size_t queuedBytes_ = 0;
    std::deque<std::vector<uint8_t>> states_;
    uint64_t statesFlush_ = 0;
    std::vector<uint8_t> writing_;
    bool open_ = false;
    bool busy_ = false;
    bool closing_ = false;
};

} // namespace triada::server
