// Stores that cannot be written: a read-only file for an ordinary user, and a full disk. Each
// case runs in a child process: as the user `nobody`, or in a mount namespace of its own with a
// tiny RAM disk, so the machine's own disks are never filled.

#include "TempFolder.h"

#include "platform/prefs/SqlitePreferencesStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace triada;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

struct ChildResult {
    int code = -1;
    std::string said; // what the child wrote to `out`
};

// Runs `body` in a forked child; its return value is the exit code.
ChildResult inChild(const std::function<int(std::string& out)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string out;
        int code = 99;
        try {
            code = body(out);
        } catch (const std::exception& e) {
            out += std::string("exception: ") + e.what() + "\n";
        }
        ssize_t ignored = write(fds[1], out.data(), out.size());
        (void)ignored;
        _exit(code);
    }
    close(fds[1]);
    ChildResult r;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) r.said.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

constexpr int kSkip = 77;

// In the child: a private mount namespace with a RAM disk of `bytes` at `dir`.
bool ramDisk(const std::string& dir, size_t bytes, std::string& out) {
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        out += "no mount namespace here (needs root)";
        return false;
    }
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) != 0) {
        out += "cannot mount a RAM disk here";
        return false;
    }
    return true;
}

// Fills the rest of the disk holding `dir`.
void fillDisk(const std::string& dir) {
    std::ofstream fill(dir + "/fill", std::ios::binary);
    std::string block(4096, 'f');
    while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
}

TEST(StoreFaults, AReadOnlyStoreIsRefusedAtOpenNotAcceptedAndLostAtQuit) {
    TempFolder dir;
    const std::string path = dir.file("prefs.db");
    {
        auto store = SqlitePreferencesStore::open(path);
        store->setInt("Money", 3);
        store->close();
    }
    for (const auto& e : fs::directory_iterator(dir.path())) {
        chown(e.path().c_str(), 65534, 65534);
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(path + ".lock", fs::perms::all);
    ChildResult r = inChild([&](std::string& out) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 2;
        try {
            auto store = SqlitePreferencesStore::open(path);
            out += "opened";
            return 1;
        } catch (const PrefsDatabase::WriteFailed& e) {
            out += e.what();
            return e.cause == PrefsDatabase::Cause::NoPermission ? 0 : 3;
        }
    });
    EXPECT_EQ(r.code, 0) << r.said;
    EXPECT_NE(r.said.find(path + ": opening failed: the file is read-only"), std::string::npos) << r.said;
}

TEST(StoreFaults, AFullDiskIsNamedTheLossIsReportedAtCloseAndTheToolStillReads) {
    TempFolder dir;
    const std::string mountPoint = dir.file("disk");
    fs::create_directories(mountPoint);
    ChildResult r = inChild([&](std::string& out) {
        if (!ramDisk(mountPoint, 256 * 1024, out)) return kSkip;
        const std::string path = mountPoint + "/prefs.db";
        auto store = SqlitePreferencesStore::open(path);
        store->setInt("Money", 1);
        store->commitNow();
        if (!store->waitUntilWritten(5s)) out += "the first write failed\n";
        fillDisk(mountPoint);
        store->setString("Big", std::string(64 * 1024, 'x'));
        store->commitNow();
        store->waitUntilWritten(1s);
        out += "failing=" + std::to_string(store->writeFailing()) + "\n";
        out += "diskFull=" + std::to_string(store->writeFailureCause() == PrefsDatabase::Cause::DiskFull) + "\n";
        out += "error=" + store->lastWriteError() + "\n";
        store->close();
        out += "lost=" + std::to_string(store->lostChanges()) + "\n";
        // A crashed game's index file, left on the still full disk.
        std::ofstream(path + "-shm") << "abc";
        auto reader = SqlitePreferencesStore::open(path, PrefsDatabase::Sharing::Exclusive);
        out += "money=" + std::to_string(reader->getInt("Money")) + "\n";
        reader->close();
        return 0;
    });
    if (r.code == kSkip) GTEST_SKIP() << r.said;
    ASSERT_EQ(r.code, 0) << r.said;
    EXPECT_NE(r.said.find("failing=1"), std::string::npos) << r.said;
    EXPECT_NE(r.said.find("diskFull=1"), std::string::npos) << r.said;
    EXPECT_NE(r.said.find("failed: the disk is full"), std::string::npos) << r.said;
    EXPECT_EQ(r.said.find("disk I/O error"), std::string::npos) << r.said;
    EXPECT_NE(r.said.find("lost=1"), std::string::npos) << r.said;
    EXPECT_NE(r.said.find("money=1"), std::string::npos) << r.said;
}

// Nice values of this process' threads, from /proc (the field after the priority).
std::vector<int> threadNiceValues() {
    std::vector<int> out;
    for (const auto& t : fs::directory_iterator("/proc/self/task")) {
        std::ifstream in(t.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), {});
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string f;
        for (int i = 3; i <= 19 && fields >> f; ++i)
            if (i == 19) out.push_back(std::stoi(f));
    }
    return out;
}

// On a machine with one core the writer must not take it from a frame: it runs at the lowest
// priority, so its wake-ups never preempt the game thread.
TEST(StoreFaults, TheWriterThreadRunsAtTheLowestPriority) {
    TempFolder dir;
    const auto before = threadNiceValues();
    auto store = SqlitePreferencesStore::open(dir.file("prefs.db"));
    store->setInt("Money", 1);
    store->commitNow();
    ASSERT_TRUE(store->waitUntilWritten(5s));
    const auto during = threadNiceValues();
    store->close();
    ASSERT_EQ(during.size(), before.size() + 1) << "one writer thread";
    EXPECT_EQ(std::count(during.begin(), during.end(), 19), std::count(before.begin(), before.end(), 19) + 1);
}

} // namespace
