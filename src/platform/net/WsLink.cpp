/*
 * Drives an asynchronous WebSocket client whose completion handlers run only inside service() or
 * flush(). start() sets off a chain of connect, handshake and a read that starts itself again; the
 * handlers append to events_, which service() hands to the caller. Outgoing messages wait in
 * queue_ and are written one at a time. open_ gates sending, and ended_ lets at most one Closed
 * event out.
 */
#include "platform/net/WsLink.h"

#include "platform/net/WsFraming.h"
#include "platform/net/protocol/Wire.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/address.hpp>

#include <chrono>

namespace triada {

namespace asio = boost::asio;
using asio::ip::tcp;

WsLink::WsLink() : ws_(io_) {}

WsLink::~WsLink() {
    boost::system::error_code ignored;
    ws_.next_layer().close(ignored);
}

bool WsLink::start(const std::string& host, uint16_t port) {
    boost::system::error_code ec;
    tcp::resolver resolver(io_);
    // Resolving blocks, and its failure is the false returned here; a failed connect or handshake
    // comes later as a Closed event.
    auto found = resolver.resolve(host, std::to_string(port), ec);
    if (ec || found.empty()) return false;
    tcp::endpoint at = *found.begin();
    ws_.binary(true);
    // A longer message fails the read, which ends the link through lost().
    ws_.read_message_max(wire::kMaxPacketBytes);
    // The server's pings count as hearing from it: the room client's silence watch reads them.
    ws_.control_callback([this](boost::beast::websocket::frame_type kind, boost::beast::string_view) {
        if (kind == boost::beast::websocket::frame_type::ping) ++framesReceived_;
    });
    std::string hostHeader = host + ":" + std::to_string(port);
    ws_.next_layer().async_connect(at, [this, hostHeader](boost::system::error_code ec) {
        if (ec) return lost();
        boost::system::error_code ignored;
        ws_.next_layer().set_option(tcp::no_delay(true), ignored);
        ws_.async_handshake(hostHeader, "/", [this](boost::system::error_code ec) {
            if (ec) return lost();
            open_ = true;
            events_.push_back({Event::Kind::Opened, {}});
            read();
        });
    });
    return true;
}

void WsLink::read() {
    ws_.async_read(in_, [this](boost::system::error_code ec, size_t) {
        if (ec) return lost();
        auto data = in_.cdata();
        const auto* p = static_cast<const uint8_t*>(data.data());
        received_ += webSocketFrameBytes(data.size(), false);
        ++framesReceived_;
        events_.push_back({Event::Kind::Message, {p, p + data.size()}});
        // The event has its own copy by now. Without this the next read would append to the old
        // message and deliver both.
        in_.consume(in_.size());
        read();
    });
}

void WsLink::lost() {
    // A read and a write can both fail on one loss; the first reports it.
    if (ended_) return;
    ended_ = true;
    open_ = false;
    // A close frame from the server is its goodbye; anything else a loss.
    bool said = ws_.reason().code != boost::beast::websocket::close_code::none;
    events_.push_back({Event::Kind::Closed, {}, said});
}

void WsLink::abandon() {
    open_ = false;
    // Set before the socket closes, so the cancelled handlers find lost() already done and no
    // Closed event follows.
    ended_ = true;
    boost::system::error_code ignored;
    ws_.next_layer().close(ignored);
}

void WsLink::service(int timeoutMs, std::vector<Event>& out) {
    // A context that ran out of work stays stopped, and would run nothing until restarted.
    if (io_.stopped()) io_.restart();
    // Waits only when no event is ready, and for one handler at most; poll() then runs whatever
    // else is due.
    if (events_.empty() && timeoutMs > 0) io_.run_one_for(std::chrono::milliseconds(timeoutMs));
    io_.poll();
    for (Event& e : events_) out.push_back(std::move(e));
    events_.clear();
}

void WsLink::flush() {
    if (io_.stopped()) io_.restart();
    io_.poll();
}

void WsLink::send(const std::vector<uint8_t>& bytes, bool) {
    if (!open_) return;
    queue_.push_back(bytes);
    writeNext();
}

void WsLink::writeNext() {
    // The stream allows one write at a time. The completion handler calls back here for the next,
    // and writing_ keeps the bytes alive until then.
    if (busy_ || queue_.empty() || !open_) return;
    writing_ = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    sent_ += webSocketFrameBytes(writing_.size(), true);
    ++framesSent_;
    ws_.async_write(asio::buffer(writing_), [this](boost::system::error_code ec, size_t) {
        busy_ = false;
        if (ec) return lost();
        writeNext();
    });
}

void WsLink::close() {
    if (!open_) return;
    open_ = false;
    ended_ = true;
    // A frame being written cannot be followed by the closing one at once: then the socket just closes.
    if (busy_) {
        boost::system::error_code ignored;
        ws_.next_layer().close(ignored);
        return;
    }
    ws_.async_close(boost::beast::websocket::close_code::normal, [](boost::system::error_code) {});
    flush();
}

} // namespace triada
