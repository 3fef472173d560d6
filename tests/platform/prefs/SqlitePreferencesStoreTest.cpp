/*
 * Follows values from the set calls, through the batching done by endFrame, commitNow and close,
 * to what ends up on disk. The fixture opens a new store in a temporary folder for each test.
 * Commits are written in the background, so tests call settle() before they compare commitCount()
 * or read the file through raw_store. Frame times are passed in as plain numbers, which lets the
 * commit interval be tested without sleeping.
 */
#include "RawStoreFile.h"
#include "TempFolder.h"

#include "platform/prefs/SqlitePreferencesStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace triada;
using namespace std::chrono_literals;

namespace {

class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override { store = SqlitePreferencesStore::open(path); }

    void settle() { ASSERT_TRUE(store->waitUntilWritten(5s)) << store->lastWriteError(); }

    // Declaration order matters: path is computed from dir, and store is destroyed before the
    // folder that holds its file.
    TempFolder dir;
    std::string path = dir.file("save/prefs.db");
    std::unique_ptr<SqlitePreferencesStore> store;
};

TEST_F(SqliteStoreTest, CreatesParentFoldersAndAnInspectableFile) {
    store->setInt("Money", 250);
    store->setFloat("timeSt", 119.5f);
    store->setString("Nickname", "Player417");
    store->close();
    // The type column is 0 for int, 1 for float and 2 for string. SQLite compares text by bytes,
    // so the capitals sort ahead of "timeSt".
    EXPECT_EQ(raw_store::query(path, "SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"Money|0|integer|250", "Nickname|2|text|Player417",
                                        "timeSt|1|real|119.5"}));
    EXPECT_EQ(raw_store::query(path, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(SqliteStoreTest, RewritingUnchangedValuesCommitsNothing) {
    for (int i = 0; i < 180; ++i)
        store->setInt("key" + std::to_string(i), i);
    // NaN is not equal to itself, so a plain == check would see a change in every frame.
    store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->endFrame(0.0);
    settle();
    ASSERT_EQ(store->commitCount(), 1u);
    for (int frame = 1; frame <= 60; ++frame) {
        for (int i = 0; i < 180; ++i)
            store->setInt("key" + std::to_string(i), i);
        store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        // Frames here are a whole second apart, so the missing commits come from unchanged values
        // and not from batching.
        store->endFrame(frame * 1.0);
    }
    store->commitNow();
    settle();
    EXPECT_EQ(store->commitCount(), 1u);
}

TEST_F(SqliteStoreTest, FramesWithinTheIntervalShareOneCommit) {
    const double start = 100.0;
    for (int frame = 0; frame < 15; ++frame) { // 60 fps: the last one is 0.233 s after the first
        store->setInt("frame", frame);
        store->setInt("coins", 10 * frame);
        // Frame 0 commits at once; frames 1 to 14 end at most 14 / 60 = 0.233 s later and stay
        // pending.
        store->endFrame(start + frame / 60.0);
    }
    settle();
    EXPECT_EQ(store->commitCount(), 1u);
    // The file holds the end of the first frame, which committed at once, not a later mix.
    EXPECT_EQ(raw_store::value(path, "frame"), "0");
    EXPECT_EQ(raw_store::value(path, "coins"), "0");

    store->setInt("frame", 15);
    store->endFrame(start + 0.25);
    settle();
    EXPECT_EQ(store->commitCount(), 2u);
    EXPECT_EQ(raw_store::value(path, "frame"), "15");
    // Coins was not set in the last frame: 10 * 14 = 140 was still pending from frame 14 and went
    // out with this commit.
    EXPECT_EQ(raw_store::value(path, "coins"), "140");
}

TEST_F(SqliteStoreTest, CommitNowWritesPendingChangesAtOnce) {
    store->setInt("Ener", 5);
    store->endFrame(1.0);
    store->setInt("Ener", 4); // spent by the button that loads the level
    // Only 0.01 s after the previous commit, so the 4 waits in memory.
    store->endFrame(1.01);
    settle();
    ASSERT_EQ(store->commitCount(), 1u);
    ASSERT_EQ(raw_store::value(path, "Ener"), "5");

    store->commitNow();
    settle();
    EXPECT_EQ(store->commitCount(), 2u);
    EXPECT_EQ(raw_store::value(path, "Ener"), "4");
    store->commitNow(); // nothing left to write
    settle();
    EXPECT_EQ(store->commitCount(), 2u);
}

TEST_F(SqliteStoreTest, CloseLosesNothing) {
    for (int frame = 0; frame < 10; ++frame) {
        store->setInt("frame", frame);
        store->setString("Nickname", "Player" + std::to_string(frame));
        store->endFrame(frame * 0.01);
    }
    store->setInt("written", 1);
    store->setInt("deleted", 1);
    // Still within a quarter second of the first commit at 0.0, so what changed since then depends
    // on close().
    store->endFrame(0.2);
    store->deleteKey("deleted");
    store->setFloat("last", 0.75f); // no endFrame after these
    store->close();
    EXPECT_THROW(store->setInt("late", 1), std::logic_error);
    store.reset();

    auto reopened = SqlitePreferencesStore::open(path);
    EXPECT_EQ(reopened->keys(), (std::vector<std::string>{"Nickname", "frame", "last", "written"}));
    EXPECT_EQ(reopened->getInt("frame"), 9);
    EXPECT_EQ(reopened->getString("Nickname"), "Player9");
    EXPECT_EQ(reopened->getFloat("last"), 0.75f);
    EXPECT_TRUE(reopened->openReport().empty()) << reopened->openReport();
}

// Limits the size of any file this process writes, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // makes the write fail with an error instead, so this must come before the limit is
        // lowered.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit drops; the hard limit stays, so lift() may raise it again without
        // privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { lift(); }
    void lift() {
        // Runs twice when a test lifts the limit itself, as the destructor calls it again.
        if (lifted_) return;
        lifted_ = true;
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
    bool lifted_ = false;
};

TEST_F(SqliteStoreTest, FailedWriteIsReportedKeptAndRetried) {
    store->setInt("Money", 1);
    store->commitNow();
    settle();
    ASSERT_EQ(store->commitCount(), 1u);

    FileSizeLimit full(256 * 1024);
    store->setString("big", std::string(1024 * 1024, 'x'));
    // Shares a commit with the 1 MiB string that cannot fit in 256 KiB, so it must not reach the
    // file alone.
    store->setInt("Money", 2);
    store->commitNow();
    EXPECT_FALSE(store->waitUntilWritten(1s));
    EXPECT_TRUE(store->writeFailing());
    EXPECT_NE(store->lastWriteError().find(path), std::string::npos) << store->lastWriteError();
    EXPECT_EQ(store->commitCount(), 1u);
    EXPECT_EQ(raw_store::value(path, "Money"), "1"); // the failed commit left the old frame intact

    full.lift();
    settle(); // the writer retries on its own
    EXPECT_FALSE(store->writeFailing());
    EXPECT_EQ(store->commitCount(), 2u);
    store->close();
    auto reopened = SqlitePreferencesStore::open(path);
    EXPECT_EQ(reopened->getInt("Money"), 2);
    EXPECT_EQ(reopened->getString("big").size(), 1024u * 1024u);
}

} // namespace
