#pragma once

#include "platform/net/StateStream.h"
#include "platform/net/protocol/Wire.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace triada::test {

// A browser player as the room server sees it: a WebSocket client from a loopback address of
// the test's choosing, speaking the room protocol in binary frames, driven by `poll`.
class WsPlayer {
public:
    // A `receiveBuffer` of some bytes makes a slow receiver: the server's writes soon wait.
    explicit WsPlayer(uint16_t port, const std::string& from = "127.0.0.1", int receiveBuffer = 0) : ws_(io_) {
        namespace ip = boost::asio::ip;
        auto& socket = ws_.next_layer();
        socket.open(ip::tcp::v4());
        if (receiveBuffer > 0) socket.set_option(boost::asio::socket_base::receive_buffer_size(receiveBuffer));
        socket.bind({ip::make_address(from), 0});
        socket.async_connect({ip::make_address("127.0.0.1"), port}, [this](boost::system::error_code ec) {
            if (ec) return fail(ec);
            ws_.binary(true);
            ws_.async_handshake("127.0.0.1", "/", [this](boost::system::error_code ec) {
                if (ec) return fail(ec);
                open = true;
                read();
            });
        });
    }

    void poll() { io_.poll(); }
    void send(const std::vector<uint8_t>& bytes) {
        boost::system::error_code ec;
        ws_.write(boost::asio::buffer(bytes), ec);
        if (ec) fail(ec);
    }
    void hello(const std::string& nickname) {
        send(wire::encode(wire::Body::Hello,
                          [&](auto& f) { return wire::CreateHelloDirect(f, "2", nickname.c_str(), wire::kProtocol); }));
    }
    // A state of an object this player owns, in the wire's frames.
    void sendState(const NetState& s) { send(stream.encode(s, seconds())); }
    // The states of the bundles heard so far, decoded in order.
    std::vector<NetState> states() {
        for (; decoded_ < received.size(); ++decoded_)
            if (wire::isFrame(received[decoded_].data(), received[decoded_].size()))
                stream.decode(received[decoded_].data(), received[decoded_].size(), seconds(), states_);
        return states_;
    }
    // The messages heard of one kind, verified.
    std::vector<const wire::Envelope*> heard(wire::Body kind) const {
        std::vector<const wire::Envelope*> out;
        for (const auto& m : received)
            if (const wire::Envelope* e = wire::open(m.data(), m.size()); e && e->body_type() == kind) out.push_back(e);
        return out;
    }

    bool open = false;
    bool closed = false;
    std::vector<std::vector<uint8_t>> received;
    StateStream stream;

private:
    static double seconds() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void read() {
        ws_.async_read(in_, [this](boost::system::error_code ec, size_t) {
            if (ec) return fail(ec);
            auto data = in_.cdata();
            const auto* p = static_cast<const uint8_t*>(data.data());
            received.emplace_back(p, p + data.size());
            in_.consume(in_.size());
            read();
        });
    }
    void fail(boost::system::error_code) {
        open = false;
        closed = true;
    }

    boost::asio::io_context io_;
    boost::beast::websocket::stream<boost::asio::ip::tcp::socket> ws_;
    boost::beast::flat_buffer in_;
    size_t decoded_ = 0;
    std::vector<NetState> states_;
};

} // namespace triada::test
