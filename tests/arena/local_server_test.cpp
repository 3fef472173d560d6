#include "arena/ArenaClient.h"

#include "arena/FreePort.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace triada::test {
namespace {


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
