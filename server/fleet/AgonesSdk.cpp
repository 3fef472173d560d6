#include "server/fleet/AgonesSdk.h"

#include "server/ServerLog.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace triada::server {

AgonesSdk::AgonesSdk(uint16_t port) : http_(std::make_unique<httplib::Client>("127.0.0.1", port)) {
    // A sidecar that does not answer must not hold up the rooms.
    http_->set_connection_timeout(0, 200000);
    // 200000 microseconds is 0.2 s; the calls block whoever makes them.
    http_->set_read_timeout(0, 200000);
}

// Defined here because unique_ptr needs the complete httplib::Client, which the header only
// declares.
AgonesSdk::~AgonesSdk() = default;

bool AgonesSdk::publicAddress(std::string& host, uint16_t& port) {
    auto res = http_->Get("/gameserver");
    if (!res || res->status != 200) return false;
    auto gs = nlohmann::json::parse(res->body, nullptr, false);
    if (gs.is_discarded()) return false;
    const auto& status = gs["status"];
    if (!status.is_object() || !status["address"].is_string() || !status["ports"].is_array() || status["ports"].empty())
        return false;
    const auto& first = status["ports"][0]["port"];
    if (!first.is_number_integer() || first.get<int>() <= 0 || first.get<int>() > 65535) return false;
    host = status["address"].get<std::string>();
    port = static_cast<uint16_t>(first.get<int>());
    return !host.empty();
}

bool AgonesSdk::post(const std::string& path) {
    auto res = http_->Post(path.c_str(), "{}", "application/json");
    // A missing response counts as failure, like any status but 200.
    bool ok = res && res->status == 200;
    // One line when the sidecar stops answering, one when it answers again.
    if (ok == failedBefore_)
        ServerLog::write(ok ? ServerLog::Level::Info : ServerLog::Level::Warning,
                         "Agones SDK " + path + (ok ? " answers again" : " does not answer"));
    // Shared by every path: a failed /ready followed by a failed /health logs one warning.
    failedBefore_ = !ok;
    return ok;
}

} // namespace triada::server
