/*
 * Forks a child that writes preferences frame after frame, kills it with SIGKILL at a varying
 * moment, then reopens the same SQLite file in the parent and checks it. Everything the child
 * writes is derived from the frame number, so the parent can rebuild the full expected content
 * from the stored "frame" key alone. Each new child resumes from the frame left on disk, which
 * lets the parent also require that the number never goes back from one kill to the next.
 */
#include "TempFolder.h"

#include "platform/prefs/SqlitePreferencesStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace triada;

namespace {

constexpr int kDerivedKeys = 20;

std::string derivedKey(int i) {
    return std::string("k").append(std::to_string(i));
}
// The product is computed unsigned because signed overflow would be undefined. For frame 1 and key
// 0 it is 2654435761, which becomes -1640531535 as an int; for frame 2 it wraps to 1013904226.
int derivedValue(int frame, int i) {
    return static_cast<int>(static_cast<unsigned>(frame) * 2654435761u + i);
}
std::string frameText(int frame) {
    return std::string("frame-").append(std::to_string(frame));
}

// One game frame's writes: every key follows the frame number, so any mix of two frames is visible.
void writeFrame(PreferencesStore& store, int frame) {
    if (frame % 50 == 0) store.deleteAll(); // a reset must land together with the rewrite after it
    store.setInt("frame", frame);
    for (int i = 0; i < kDerivedKeys; ++i)
        store.setInt(derivedKey(i), derivedValue(frame, i));
    store.setFloat("half", frame * 0.5f);
    store.setString("text", frameText(frame));
    // This key exists after odd frames only, so the key set changes every frame and a lost delete
    // shows up as an extra key.
    if (frame % 2)
        store.setInt("odd", frame);
    else
        store.deleteKey("odd");
}

// The game loop of the child: resumes from the stored frame, never returns.
[[noreturn]] void runFrames(const std::string& path) {
    try {
        auto store = SqlitePreferencesStore::open(path);
        int frame = store->getInt("frame", 0);
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            writeFrame(*store, ++frame);
            store->endFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (frame % 40 == 0) store->commitNow();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    } catch (...) {
    }
    // An exception must not unwind into the child's copy of the test runner. _exit also skips the
    // exit handlers and stdio buffers inherited from the parent, and a normal exit fails the
    // parent's WIFSIGNALED check.
    _exit(3);
}

// Passes when the store holds exactly the end state of one frame; reports that frame.
::testing::AssertionResult holdsOneFrame(const PreferencesStore& store, int& frame) {
    // A child killed before anything was stored leaves an empty store, which counts as frame 0.
    // Any other key without "frame" means part of a frame was saved.
    if (!store.hasKey("frame")) {
        frame = 0;
        if (store.keys().empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no frame key but " << store.keys().size() << " other keys";
    }
    frame = store.getInt("frame", -1);
    std::set<std::string> expected = {"frame", "half", "text"};
    for (int i = 0; i < kDerivedKeys; ++i) {
        expected.insert(derivedKey(i));
        if (store.getInt(derivedKey(i), -1) != derivedValue(frame, i))
            return ::testing::AssertionFailure() << derivedKey(i) << " does not belong to frame " << frame;
    }
    if (frame % 2) expected.insert("odd");
    const std::vector<std::string> keys = store.keys();
    if (std::set<std::string>(keys.begin(), keys.end()) != expected)
        return ::testing::AssertionFailure() << "key set does not match frame " << frame;
    if (store.getFloat("half", -1) != frame * 0.5f || store.getString("text") != frameText(frame) ||
        (frame % 2 && store.getInt("odd") != frame))
        return ::testing::AssertionFailure() << "float, string or odd key does not belong to frame " << frame;
    return ::testing::AssertionSuccess();
}

TEST(CrashSafetyTest, KilledGameAlwaysLeavesTheEndOfSomeFrame) {
    TempFolder dir;
    const std::string path = dir.file("prefs.db");
    // The fixed seed repeats the same run lengths, though the write each kill interrupts still
    // varies with scheduling.
    std::mt19937 rng(20240613);
    std::uniform_int_distribution<int> shortRun(2, 60);
    std::uniform_int_distribution<int> pick(0, 7);
    constexpr int kKills = 40;

    int previous = 0;
    int advanced = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // Mostly short runs that die around the first commit; some long enough to commit repeatedly.
        const int runMs = pick(rng) == 0 ? 300 + shortRun(rng) * 5 : shortRun(rng);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) runFrames(path);
        std::this_thread::sleep_for(std::chrono::milliseconds(runMs));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Reaping the child first ensures that the process and its file locks are gone before the
        // parent opens the store.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself";

        auto store = SqlitePreferencesStore::open(path);
        EXPECT_TRUE(store->openReport().empty()) << store->openReport();
        int frame = 0;
        ASSERT_TRUE(holdsOneFrame(*store, frame));
        // Equality is allowed because a child may die before it commits any new frame.
        EXPECT_GE(frame, previous);
        if (frame > previous) ++advanced;
        previous = frame;
        store->close();
    }
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << e.path();
    // The check above must have seen real progress, not an empty store every time.
    EXPECT_GT(advanced, kKills / 2);
}

} // namespace
