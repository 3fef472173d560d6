#pragma once

#include "server/Outbox.h"
#include "server/RoomRules.h"
#include "server/metrics/TrafficMeter.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace triada::server {

class ConnectionGuard;
class RoomLogic;
class WsSession;

// The room server's WebSocket transport, for players in a browser: a TCP port whose
// connections feed the same room logic as the ENet host, under the same limits. Its I/O runs
// on the server's one loop (see `poll`), so the logic stays single-threaded.
class WsServer : public Outbox {
public:
    // Throws std::runtime_error when the port cannot be bound. Addresses kept out by `guard`
    // are kept out here too, and this side's misbehaving addresses are noted there.
    WsServer(const std::string& host, uint16_t port, const RoomRules& rules, RoomLogic& logic, ConnectionGuard& guard);
    ~WsServer() override;
    WsServer(const WsServer&) = delete;
    WsServer& operator=(const WsServer&) = delete;

    uint16_t port() const { return port_; }
    // Also wakes `poll` when this descriptor (another transport's socket) turns readable.
    void wakeOn(int descriptor);
    // Runs what is ready, waiting at most `timeoutMs` for the first thing to do.
    void poll(int timeoutMs);
    // Tells every connection goodbye and waits a moment for the goodbyes to go out.
    void shutdown();

    size_t connectionCount() const { return sessions_.size(); }
    const TrafficMeter& meter() const { return meter_; }
    // States left out for a receiver that had not taken the earlier ones yet.
    uint64_t staleStatesLeftOut() const { return staleLeftOut_.load(std::memory_order_relaxed); }
    uint64_t refusedConnects() const { return refusedConnects_; }

    void send(ClientId to, const std::vector<uint8_t>& bytes, bool reliable) override;
    void close(ClientId who, const std::string& reason) override;
    void drop(ClientId who, const std::string& reason) override;
    void closeAndBackOff(ClientId who, const std::string& reason) override;
    // The directory holds each server's ENet address: a browser is not sent there.
    bool canRedirect(ClientId) const override { return false; }

    // From the sessions, on the loop.
    void received(ClientId id, const uint8_t* data, size_t size);
    void refusedSize();
    void leftOutStale(size_t count) { staleLeftOut_.fetch_add(count, std::memory_order_relaxed); }
    void sentBytes(size_t bytes) { meter_.sent(bytes); }
    void gone(ClientId id);

private:
    void accept();
    void admit(boost::asio::ip::tcp::socket socket);
    void forget(ClientId id);
    void forgetDropped();
    static double now();

    // Declared first: the sockets below need it to the last.
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::optional<boost::asio::posix::stream_descriptor> wake_;
    bool waking_ = false;
    uint16_t port_ = 0;
    RoomRules rules_;
    RoomLogic& logic_;
    ConnectionGuard& guard_;
    std::map<ClientId, std::shared_ptr<WsSession>> sessions_;
    std::map<uint32_t, int> perAddress_;
    ClientId nextId_ = 1;
    uint64_t turn_ = 0;
    TrafficMeter meter_;
    std::atomic<uint64_t> staleLeftOut_{0};
    uint64_t refusedConnects_ = 0;
    // Connections gone while the logic ran, told to it once it returns.
    std::vector<ClientId> dropped_;
};

} // namespace triada::server
