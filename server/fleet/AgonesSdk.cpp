#include "server/fleet/AgonesSdk.h"

#include "server/ServerLog.h"

#include <httplib.h>

namespace triada::server {

AgonesSdk::AgonesSdk(uint16_t port) : http_(std::make_unique<httplib::Client>("127.0.0.1", port)) {
    // A sidecar that does not answer must not hold up the rooms.
    http_->set_connection_timeout(0, 200000);
    http_->set_read_timeout(0, 200000);
}

AgonesSdk::~AgonesSdk() = default;

bool AgonesSdk::post(const std::string& path) {
    auto res = http_->Post(path.c_str(), "{}", "application/json");
    bool ok = res && res->status == 200;
    // One line when the sidecar stops answering, one when it answers again.
    if (ok == failedBefore_)
        ServerLog::write(ok ? ServerLog::Level::Info : ServerLog::Level::Warning,
                         "Agones SDK " + path + (ok ? " answers again" : " does not answer"));
    failedBefore_ = !ok;
    return ok;
}

} // namespace triada::server
