/*
 * Reads the flags, installs the signal handlers and runs the server until a signal asks it to
 * stop. Bad flags exit with 2, a failure while starting or running with 1, and help or a normal
 * stop with 0.
 */
#include "server/fleet/FleetServer.h"
#include "server/ServerLog.h"
#include "server/ServerOptions.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace {
std::atomic<bool> stopRequested{false};

// Does nothing but set an atomic flag, as little else is allowed in a signal handler.
void onSignal(int) {
    stopRequested = true;
}
} // namespace

int main(int argc, char** argv) {
    using namespace triada::server;
    ServerOptions opt;
    FleetOptions fleet;
    try {
        std::vector<const char*> rest;
        // Runs first so that ServerOptions sees only the flags left over.
        fleet = FleetOptions::extract(argc, argv, rest);
        opt = ServerOptions::parse(static_cast<int>(rest.size()), rest.data());
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "triada-server: %s\n", e.what());
        return 2;
    }
    if (opt.help) {
        std::cout << ServerOptions::helpText() << FleetOptions::helpText();
        return 0;
    }
    if (opt.verbose) ServerLog::setLevel(ServerLog::Level::Debug);
    // Installed before the server is built: a signal during start-up makes run() skip its loop and
    // shut down.
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    try {
        FleetServer server(opt, fleet);
        server.run(stopRequested);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "triada-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
