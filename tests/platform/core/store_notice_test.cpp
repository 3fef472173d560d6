// The player hears of save store trouble in the game's own window, not only on stderr, and a
// run that could not save ends with a non-zero exit code.

#include "platform/app/StoreNotice.h"
#include "platform/prefs/SqlitePreferencesStore.h"

#include <chrono>
#include <csignal>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace triada::testing {
namespace {

namespace fs = std::filesystem;

struct GameRun {
    int code;
    std::string err;
    std::string notice; // the panel's text in the dump; empty when it is not shown
};

// The real game, headless on `store`, as `prefix` (e.g. another user) wants it run.
GameRun runOn(const fs::path& dir, const std::string& store, const std::string& prefix = "") {
    const fs::path dump = dir / "dump.json", err = dir / "err.txt";
    const std::string cmd = prefix + std::string(TRIADA_BINARY) + " --headless --scene 'Art 1' --frames 5 --prefs " +
                            store + " --dump " + dump.string() + " --fields Text 2>" + err.string();
    const int status = std::system(cmd.c_str());
    GameRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, {}};
    std::ifstream errIn(err);
    r.err.assign(std::istreambuf_iterator<char>(errIn), {});
    std::ifstream in(dump);
    nlohmann::json d;
    if (in) in >> d;
    for (const auto& o : d.value("objects", nlohmann::json::array()))
        if (o["name"] == "StoreNotice Text" && o["active"] == true) r.notice = o["components"]["Text"]["text"];
    return r;
}

class StoreNoticeTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("triada-notice-" + std::to_string(::getpid()));
    std::string store = (dir / "p.db").string();
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(StoreNoticeTest, AReadOnlyStoreIsShownInTheWindowAndTheRunDoesNotExitZero) {
    ASSERT_EQ(runOn(dir, store).code, 0);
    fs::remove(dir / "dump.json");
    fs::remove(dir / "err.txt");
    for (const auto& e : fs::directory_iterator(dir)) {
        ASSERT_EQ(chown(e.path().c_str(), 65534, 65534), 0);
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    fs::permissions(dir, fs::perms::all);
    fs::permissions(store + ".lock", fs::perms::all);
    const std::string user = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    GameRun r = runOn(dir, store, user + "env HOME=/tmp ");
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_NE(r.err.find("the file is read-only"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("was not saved"), std::string::npos) << r.err;
    EXPECT_NE(r.notice.find("Прогресс этой игры не будет сохранён"), std::string::npos) << r.notice;
}

TEST_F(StoreNoticeTest, ADamagedStoreRestoredFromItsCopyIsShownInTheWindow) {
    GameRun clean = runOn(dir, store);
    ASSERT_EQ(clean.code, 0) << clean.err;
    EXPECT_EQ(clean.notice, "") << "nothing to say about a good store";
    std::ofstream(store, std::ios::binary | std::ios::trunc) << std::string(5000, '\x5a');
    GameRun r = runOn(dir, store);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("restored the last good copy"), std::string::npos) << r.err;
    EXPECT_NE(r.notice.find("восстановлена последняя исправная копия"), std::string::npos) << r.notice;
}

// Saves failing in the middle of a game put the notice up, and it goes once they work again.
TEST_F(StoreNoticeTest, FailingSavesAreShownUntilTheyWorkAgain) {
    auto opened = SqlitePreferencesStore::open(store);
    const auto cause = PrefsDatabase::Cause::Other;
    EXPECT_EQ(StoreNotice::messageFor(opened.get(), cause, 1.0), "");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tight = saved;
    tight.rlim_cur = 64 * 1024; // the file may not grow: every commit fails
    setrlimit(RLIMIT_FSIZE, &tight);
    opened->setString("Big", std::string(256 * 1024, 'x'));
    opened->commitNow();
    EXPECT_FALSE(opened->waitUntilWritten(std::chrono::seconds(1)));
    const std::string failing = StoreNotice::messageFor(opened.get(), cause, 1.0);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_NE(failing.find("Прогресс не сохраняется"), std::string::npos) << failing;
    EXPECT_TRUE(opened->waitUntilWritten(std::chrono::seconds(5)));
    EXPECT_EQ(StoreNotice::messageFor(opened.get(), cause, 1.0), "");
    opened->close();
    EXPECT_EQ(StoreNotice::messageFor(nullptr, PrefsDatabase::Cause::DiskFull, 1.0),
              "Сохранение не работает: диск заполнен. Прогресс этой игры не будет сохранён.");
}

// A full disk: the game says so in the window and, having saved nothing, does not exit 0. The
// disk is a tiny RAM disk in a mount namespace of the child's own.
TEST_F(StoreNoticeTest, AFullDiskIsShownInTheWindowAndTheRunDoesNotExitZero) {
    const fs::path disk = dir / "disk";
    fs::create_directories(disk);
    const pid_t pid = fork();
    if (pid == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=262144") != 0)
            _exit(77);
        const std::string store = (disk / "p.db").string();
        if (runOn(dir, store).code != 0) _exit(3);
        std::ofstream fill(disk / "fill", std::ios::binary);
        const std::string block(4096, 'f');
        while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
        fill.close();
        GameRun r = runOn(dir, store);
        std::ofstream(dir / "said.txt") << r.code << "\n" << r.notice << "\n" << r.err;
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace here (needs root)";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(dir / "said.txt");
    std::string code, notice, err((std::istreambuf_iterator<char>(in)), {});
    std::istringstream lines(err);
    std::getline(lines, code);
    std::getline(lines, notice);
    EXPECT_EQ(code, "4") << err;
    EXPECT_NE(err.find("the disk is full"), std::string::npos) << err;
    EXPECT_NE(notice.find("диск заполнен"), std::string::npos) << notice;
}

} // namespace
} // namespace triada::testing
