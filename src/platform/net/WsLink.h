#pragma once

#include "platform/net/RoomLink.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>

namespace triada {

// A room server over WebSocket (binary frames, one message a frame), as a browser reaches it;
// on the desktop for the load bot and the tests. TCP keeps every message in order.
class WsLink : public RoomLink {
public:
    WsLink();
    ~WsLink() override;
    bool start(const std::string& host, uint16_t port) override;
    void service(int timeoutMs, std::vector<Event>& out) override;
    void flush() override;
    void send(const std::vector<uint8_t>& bytes, bool reliable) override;
    void close() override;
    void abandon() override;
    bool open() const override { return open_; }
    uint64_t bytesSent() const override { return sent_; }
    uint64_t bytesReceived() const override { return received_; }
    uint64_t packetsSent() const override { return framesSent_; }
    uint64_t packetsReceived() const override { return framesReceived_; }

private:
    void read();
    void writeNext();
    void lost();

    // Declared first: the socket below needs it to the last.
    boost::asio::io_context io_;
    boost::beast::websocket::stream<boost::asio::ip::tcp::socket> ws_;
    boost::beast::flat_buffer in_;
    std::vector<Event> events_;
    std::deque<std::vector<uint8_t>> queue_;
    std::vector<uint8_t> writing_;
    bool busy_ = false;
    bool open_ = false;
    bool ended_ = false;
    uint64_t sent_ = 0, received_ = 0, framesSent_ = 0, framesReceived_ = 0;
};

} // namespace triada
