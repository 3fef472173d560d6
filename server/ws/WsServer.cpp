/*
 * Accepts WebSocket connections, turns each admitted socket into a session and passes messages
 * between the sessions and the room logic. The server's loop drives it through poll, which raises
 * the turn number, runs the ready handlers and tells the logic who has gone. A session that ends
 * calls gone, which takes it out of the tables at once but leaves its id in dropped_ until
 * forgetDropped runs. The limits and the guard are applied before a session exists.
 */
#include "server/ws/WsServer.h"

#include "server/ConnectionGuard.h"
#include "server/OutboxRouter.h"
#include "server/RoomLogic.h"
#include "server/ServerLog.h"
#include "server/ws/WsSession.h"

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace triada::server {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {
// As ENet keeps an IPv4 address: its four bytes in network order.
uint32_t addressKey(const tcp::endpoint& at) {
    asio::ip::address a = at.address();
    // An IPv4 peer reaching an IPv6 socket shows up as a mapped address; unwrapped, it gets the
    // same key as over plain IPv4.
    if (a.is_v6() && a.to_v6().is_v4_mapped()) a = asio::ip::make_address_v4(asio::ip::v4_mapped, a.to_v6());
    if (!a.is_v4()) return 0;
    auto bytes = a.to_v4().to_bytes();
    uint32_t key;
    std::memcpy(&key, bytes.data(), sizeof key);
    return key;
}

// A client gone silent is let go within this, as over ENet.
constexpr double kIdleWithin = 8;
} // namespace

WsServer::WsServer(const std::string& host, uint16_t port, const RoomRules& rules, RoomLogic& logic,
                   ConnectionGuard& guard)
    : acceptor_(io_), rules_(rules), logic_(logic), guard_(guard) {
    boost::system::error_code ec;
    asio::ip::address address = asio::ip::make_address(host, ec);
    if (ec) throw std::runtime_error("cannot read the listen address '" + host + "' for WebSocket");
    tcp::endpoint at(address, port);
    acceptor_.open(at.protocol(), ec);
    // Lets a restarted server bind again while connections of the last run still linger in
    // TIME_WAIT. Each step runs only if the one before it worked, so ec keeps the first failure.
    if (!ec) acceptor_.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor_.bind(at, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + " (WebSocket): " + ec.message());
    // Asked for port 0, the system picks one, so the real number is read back from the socket.
    port_ = acceptor_.local_endpoint().port();
    accept();
}

WsServer::~WsServer() {
    // The map is emptied first: each abort calls gone, which then finds no such id and neither
    // alters the map being walked nor queues word for the logic.
    for (auto& [id, s] : std::exchange(sessions_, {})) s->abort();
}

double WsServer::now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WsServer::wakeOn(int descriptor) {
    // The stream descriptor closes what it holds when destroyed, so it gets a duplicate and the
    // caller's own descriptor stays open.
    wake_.emplace(io_, ::dup(descriptor));
}

void WsServer::accept() {
    acceptor_.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
        // Closing the acceptor completes the pending accept with an error; it must not be armed
        // again then.
        if (!acceptor_.is_open()) return;
        if (!ec) admit(std::move(socket));
        accept();
    });
}

void WsServer::admit(tcp::socket socket) {
    boost::system::error_code ec;
    tcp::endpoint from = socket.remote_endpoint(ec);
    if (ec) return;
    uint32_t address = addressKey(from);
    double t = now();
    bool full = sessions_.size() >= static_cast<size_t>(rules_.maxConnections);
    // With a cap of 4, the fifth connection open at once from an address is refused; a cap of 0
    // means none.
    bool capped = rules_.connectionsPerAddress > 0 && perAddress_[address] >= rules_.connectionsPerAddress;
    if (full || capped || guard_.keptOut(address, t)) {
        ++refusedConnects_;
        socket.close(ec);
        return;
    }
    ClientId id = OutboxRouter::kSecondBit | nextId_++;
    auto session = std::make_shared<WsSession>(std::move(socket), id, address, *this);
    sessions_[id] = session;
    ++perAddress_[address];
    // The Hello is due within the same time from here, the upgrade included.
    logic_.connected(id, t);
    session->start(rules_.helloWithin, kIdleWithin);
}

void WsServer::poll(int timeoutMs) {
    ++turn_;
    forgetDropped();
    if (io_.stopped()) io_.restart();
    if (wake_) {
        // Readable already (the loop's wait is edge-triggered): no waiting.
        pollfd p{wake_->native_handle(), POLLIN, 0};
        if (::poll(&p, 1, 0) > 0) timeoutMs = 0;
        else if (!waking_) {
            // One wait at a time stays pending across polls; its handler clears the flag and the
            // next poll arms another.
            waking_ = true;
            wake_->async_wait(asio::posix::descriptor_base::wait_read, [this](boost::system::error_code) { waking_ = false; });
        }
    }
    // Blocks for one handler at most; the poll after it runs whatever else has become ready.
    if (timeoutMs > 0) io_.run_one_for(std::chrono::milliseconds(timeoutMs));
    io_.poll();
    forgetDropped();
}

void WsServer::shutdown() {
    if (!acceptor_.is_open()) return;
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    // Walks a copy, because a session not yet upgraded aborts here and erases itself from
    // sessions_.
    for (auto& [id, s] : std::map(sessions_)) s->closeWhenSent();
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (!sessions_.empty() && std::chrono::steady_clock::now() < until) {
        if (io_.stopped()) io_.restart();
        // Short slices let the loop look at the 300 ms deadline even when nothing happens.
        io_.run_one_for(std::chrono::milliseconds(10));
    }
    for (auto& [id, s] : std::map(sessions_)) s->abort();
    forgetDropped();
}

void WsServer::received(ClientId id, const uint8_t* data, size_t size) {
    meter_.received(size);
    logic_.receive(id, data, size, now());
}

void WsServer::refusedSize() {
    logic_.refusedSize();
}

void WsServer::forget(ClientId id) {
    auto it = sessions_.find(id);
    if (it == sessions_.end()) return;
    if (--perAddress_[it->second->address()] <= 0) perAddress_.erase(it->second->address());
    sessions_.erase(it);
}

void WsServer::gone(ClientId id) {
    if (!sessions_.count(id)) return;
    forget(id);
    // It may go while the logic is sending to it: the logic hears of it once it returns.
    dropped_.push_back(id);
}

void WsServer::forgetDropped() {
    for (ClientId id : std::exchange(dropped_, {})) logic_.disconnected(id, now());
}

void WsServer::send(ClientId to, const std::vector<uint8_t>& bytes, bool reliable) {
    auto it = sessions_.find(to);
    if (it != sessions_.end()) it->second->send(bytes, reliable, turn_);
}

void WsServer::close(ClientId who, const std::string&) {
    auto it = sessions_.find(who);
    if (it != sessions_.end()) it->second->closeWhenSent();
}

void WsServer::drop(ClientId who, const std::string&) {
    auto it = sessions_.find(who);
    if (it == sessions_.end()) return;
    // Keeps the session alive past forget, which drops the map's pointer. As forget has removed
    // the id, the gone call inside abort does nothing, so the id is queued by hand below.
    std::shared_ptr<WsSession> s = it->second;
    guard_.letGo(s->address(), now());
    forget(who);
    s->abort();
    dropped_.push_back(who);
}

void WsServer::closeAndBackOff(ClientId who, const std::string& reason) {
    auto it = sessions_.find(who);
    if (it == sessions_.end()) return;
    // Must come before close, which may abort the session and erase the entry that `it` points to.
    guard_.backOff(it->second->address(), now());
    close(who, reason);
}

} // namespace triada::server
