#include "server/EnetServer.h"
#include "server/ServerLog.h"
#include "server/ServerOptions.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <stdexcept>

namespace {
std::atomic<bool> stopRequested{false};

void onSignal(int) {
    stopRequested = true;
}
} // namespace

int main(int argc, char** argv) {
    using namespace triada::server;
    ServerOptions opt;
    try {
        opt = ServerOptions::parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "triada-server: %s\n", e.what());
        return 2;
    }
    if (opt.help) {
        std::cout << ServerOptions::helpText();
        return 0;
    }
    if (opt.verbose) ServerLog::setLevel(ServerLog::Level::Debug);
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    try {
        EnetServer server(opt.host, opt.port, opt.rules);
        ServerLog::info("listening on " + opt.host + ":" + std::to_string(server.port()) + " (UDP), game version " +
                        opt.rules.version);
        server.run(stopRequested);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "triada-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
