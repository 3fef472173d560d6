#include <nlohmann/json.hpp>

#include "arena/FreePort.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Json = nlohmann::json;


pid_t start(const std::vector<std::string>& args, const std::string& log) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

// The exit code, or -1 when the process had to be killed after `seconds`.
int wait(pid_t pid, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

Json load(const std::string& path) {
    std::ifstream in(path);
    Json j;
    in >> j;
    return j;
}

// The networked Art heroes of a dump by owner actor.
std::map<int, Json> heroes(const Json& dump) {
    std::map<int, Json> out;
    for (const Json& o : dump["objects"])
        if (o.contains("components") && o["components"].contains("ArtScr1"))
            out[o["components"]["PhotonView"]["ownerActor"].get<int>()] = o;
    return out;
}

std::string line(const Json& dump, int i) {
    for (const Json& o : dump["objects"])
        if (o["name"] == "Line " + std::to_string(i) && o.contains("components") && o["components"].contains("Text"))
            return o["components"]["Text"]["text"];
    return "<none>";
}

// Two real games and one real server: both players reach the arena through the lobby buttons,
// A's melee takes B down on B's own client, both boards count B's death, B is back at its
// spawn point 5 s later, and A leaves for the hero choice.
TEST(ArenaProcesses, TwoGamesFightThroughTheRoomServer) {
    std::string dir = ::testing::TempDir() + "arena_e2e_" + std::to_string(getpid()) + "/";
    ASSERT_EQ(system(("mkdir -p '" + dir + "'").c_str()), 0);
    std::string port = std::to_string(triada::test::freeUdpPort());
    pid_t server = start({TRIADA_SERVER, "--host", "127.0.0.1", "--port", port}, dir + "server.log");
    ASSERT_GT(server, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const std::string fields = "ArtScr1.health,ArtScr1.death,ArtScr1.DeathCount,PhotonView,Text.text";
    auto game = [&](const std::string& who, const std::string& seed, const std::string& snapshotAt) {
        return start({TRIADA_BINARY, "--headless", "--realtime", "--dt", "0.02", "--frames", "900", "--seed", seed,
                      "--scene", "Lobby", "--server", "127.0.0.1:" + port, "--input",
                      std::string(TRIADA_ARENA_SCRIPTS) + "/arena_" + who + ".txt", "--prefs", dir + who + ".db",
                      "--fields", fields, "--dump", dir + who + ".json", "--snapshot", snapshotAt,
                      dir + who + "_mid.json"},
                     dir + who + ".log");
    };
    pid_t a = game("a", "11", "800");
    pid_t b = game("b", "22", "300");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_EQ(wait(a, 60), 0);
    EXPECT_EQ(wait(b, 60), 0);
    kill(server, SIGTERM);
    EXPECT_EQ(wait(server, 10), 0) << "the server stops cleanly on SIGTERM";

    Json aMid = load(dir + "a_mid.json"), aEnd = load(dir + "a.json");
    Json bMid = load(dir + "b_mid.json"), bEnd = load(dir + "b.json");
    ASSERT_EQ(bMid["scene"], "Arcades");
    ASSERT_EQ(aMid["scene"], "Arcades");
    auto onB = heroes(bMid);
    auto onA = heroes(aMid);
    ASSERT_EQ(onB.size(), 2u);
    ASSERT_EQ(onA.size(), 2u);
    // A (actor 1) spawned at x 1 and walked left: B sees it there. B's health falls on B's own client.
    EXPECT_LT(onB[1]["position"][0].get<double>(), 0.5);
    int bHealth = onB[2]["components"]["ArtScr1"]["health"];
    EXPECT_LT(bHealth, 100);

    // B died once, came back and slid to ArtPoint (x -2), which A saw too.
    auto bFinal = heroes(bEnd);
    EXPECT_EQ(bFinal[2]["components"]["ArtScr1"]["DeathCount"], 1);
    EXPECT_EQ(bFinal[2]["components"]["ArtScr1"]["death"], false);
    EXPECT_NEAR(bFinal[2]["position"][0].get<double>(), -2.0, 0.1);
    EXPECT_NEAR(onA[2]["position"][0].get<double>(), -2.0, 0.2);
    EXPECT_EQ(onA[2]["components"]["ArtScr1"]["DeathCount"], 1);
    EXPECT_EQ(bEnd["prefs"]["DeathCount"], 1);

    // Both boards: A first with no death, B second with one.
    for (const Json* d : {&aMid, &bEnd}) {
        EXPECT_EQ(line(*d, 1).substr(0, 3), "1. ");
        EXPECT_EQ(line(*d, 1).substr(line(*d, 1).size() - 3), "  0") << line(*d, 1);
        EXPECT_EQ(line(*d, 2).substr(line(*d, 2).size() - 3), "  1") << line(*d, 2);
    }
    EXPECT_EQ(line(aMid, 1), line(bEnd, 1));
    EXPECT_EQ(line(aMid, 2), line(bEnd, 2));

    // A left for the hero choice, with no arena death count kept.
    EXPECT_EQ(aEnd["scene"], "(1)");
    EXPECT_FALSE(aEnd["prefs"].contains("DeathCount"));
}

} // namespace
