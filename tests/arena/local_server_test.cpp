#include "arena/ArenaClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace triada::test {
namespace {

int freeUdpPort() {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

// A game whose server is on this machine and silent starts one there and gets connected.
TEST(LocalServer, AGameStartsItsOwnServerWhenNoneAnswers) {
    ArenaClient game(static_cast<uint16_t>(freeUdpPort()), 1);
    game.room().allowLocalServer(TRIADA_SERVER);
    game.engine.scenes().loadNow("Lobby");
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!game.room().isConnected() && std::chrono::steady_clock::now() < end) {
        game.engine.frame(0.02);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(game.room().isConnected());
}

} // namespace
} // namespace triada::test
