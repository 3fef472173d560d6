/*
 * Runs one connection as two chains of asynchronous calls: read starts the next read from its own
 * handler, and writeNext sends one message at a time, reliable ones before states. Each handler
 * holds a shared pointer, so the session outlives its removal from the server's map until its last
 * operation ends. Both abort and finish clear server_, and whichever comes first reports the
 * session gone, so the server hears of it once.
 */
#include "server/ws/WsSession.h"

#include "platform/net/protocol/Wire.h"
#include "server/ws/WsServer.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/websocket/error.hpp>

#include <chrono>

namespace triada::server {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;

WsSession::WsSession(boost::asio::ip::tcp::socket socket, ClientId id, uint32_t address, WsServer& server)
    : ws_(std::move(socket)), id_(id), address_(address), server_(&server) {}

void WsSession::start(double handshakeWithin, double idleWithin) {
    boost::system::error_code ignored;
    // States are small and due at once: no waiting to fill a segment.
    beast::get_lowest_layer(ws_).socket().set_option(boost::asio::ip::tcp::no_delay(true), ignored);
    beast::get_lowest_layer(ws_).socket().set_option(boost::asio::socket_base::send_buffer_size(kSendBuffer), ignored);
    websocket::stream_base::timeout t{};
    t.handshake_timeout = std::chrono::milliseconds(static_cast<long>(handshakeWithin * 1000));
    // A silent peer is pinged at half this and let go at the whole, as ENet lets go a silent client.
    t.idle_timeout = std::chrono::milliseconds(static_cast<long>(idleWithin * 1000));
    t.keep_alive_pings = true;
    ws_.set_option(t);
    // A longer message fails the read with message_too_big, which is counted before the session
    // ends.
    ws_.read_message_max(wire::kMaxPacketBytes);
    ws_.binary(true);
    // Keeps each outgoing message in one frame.
    ws_.auto_fragment(false);
    ws_.async_accept([self = shared_from_this()](beast::error_code ec) {
        if (ec) return self->finish();
        self->open_ = true;
        self->read();
    });
}

void WsSession::read() {
    ws_.async_read(in_, [self = shared_from_this()](beast::error_code ec, size_t) {
        if (!self->server_) return;
        if (ec) {
            if (ec == websocket::error::message_too_big) self->server_->refusedSize();
            return self->finish();
        }
        auto data = self->in_.cdata();
        // A connection being closed has nothing more to say to the rooms.
        if (!self->closing_) self->server_->received(self->id_, static_cast<const uint8_t*>(data.data()), data.size());
        self->in_.consume(self->in_.size());
        // The logic may have dropped this very connection while handling the message, so the
        // pointer is looked at again.
        if (self->server_) self->read();
    });
}

void WsSession::send(const std::vector<uint8_t>& bytes, bool reliable, uint64_t flush) {
    if (!open_ || closing_ || !server_) return;
    if (reliable) {
        queuedBytes_ += bytes.size();
        // Counts what waits, not the message being written: with 1,048,000 bytes queued, another
        // 1,000 passes the 1,048,576 allowed and ends the session.
        if (queuedBytes_ > kMaxQueuedBytes) return abort();
        reliable_.push_back(bytes);
    } else {
        if (flush != statesFlush_) {
            server_->leftOutStale(states_.size());
            states_.clear();
            statesFlush_ = flush;
        }
        states_.push_back(bytes);
    }
    writeNext();
}

void WsSession::writeNext() {
    // Beast allows one write in progress at a time; the handler of the running write calls back
    // here for the next.
    if (busy_ || !server_) return;
    if (!reliable_.empty()) {
        // The message moves into a member because its bytes must stay in place until the write
        // completes.
        writing_ = std::move(reliable_.front());
        reliable_.pop_front();
        queuedBytes_ -= writing_.size();
    } else if (!states_.empty()) {
        writing_ = std::move(states_.front());
        states_.pop_front();
    } else {
        if (closing_) {
            // Stays set, so no write or second close can start after this one. The pending read
            // then ends with an error and reports the session gone.
            busy_ = true;
            ws_.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
        }
        return;
    }
    busy_ = true;
    server_->sentBytes(writing_.size());
    ws_.async_write(boost::asio::buffer(writing_), [self = shared_from_this()](beast::error_code ec, size_t) {
        self->busy_ = false;
        if (ec) return self->finish();
        self->writeNext();
    });
}

void WsSession::closeWhenSent() {
    // Before the upgrade there is no WebSocket to say goodbye on.
    if (!open_) return abort();
    closing_ = true;
    writeNext();
}

void WsSession::abort() {
    // Cleared before the socket closes, so the handlers that fail because of it find no server to
    // report to.
    WsServer* server = std::exchange(server_, nullptr);
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
    if (server) server->gone(id_);
}

void WsSession::finish() {
    if (WsServer* server = std::exchange(server_, nullptr)) server->gone(id_);
}

} // namespace triada::server
