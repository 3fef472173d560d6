/*
 * Checks what opening a store does when its file is damaged, foreign, empty, newer or already in
 * use. Each test prepares a file in a temporary folder, opens it, and compares the result with the
 * bytes left on disk. An unusable file is moved aside unchanged, and the store continues from the
 * last good copy or starts empty. A newer or locked store makes open throw and leaves the file in
 * place. The tests share one path, so a store must be closed before the same file is opened again
 * or edited directly.
 */
#include "RawStoreFile.h"
#include "TempFolder.h"

#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/prefs/StoreLockedError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

using namespace triada;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are written out
    // before the caller opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Directory order is unspecified, so callers check that there is exactly one entry before using
// front().
std::vector<std::string> asideFiles(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".damaged-") != std::string::npos)
            out.push_back(e.path().string());
    return out;
}

// A real store with enough keys to span several pages, left as a single self-contained file.
void makeStore(const std::string& path) {
    auto store = SqlitePreferencesStore::open(path);
    for (int i = 0; i < 300; ++i)
        store->setString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    store->close();
}

std::string randomBytes(std::size_t n) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(rng());
    return s;
}

// One way to end up with an unusable file. The function leaves the file at the given path, and the
// name labels failures in the loop below.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

const std::vector<DamageCase> kDamageCases = {
    {"random bytes", [](const std::string& p) { writeFile(p, randomBytes(8192)); }},
    {"text file", [](const std::string& p) { writeFile(p, "Money=100\n"); }},
    {"truncated to half",
     [](const std::string& p) {
         makeStore(p);
         // The header survives, but pages that the database refers to are gone.
         fs::resize_file(p, fs::file_size(p) / 2);
     }},
    {"truncated inside the header",
     [](const std::string& p) {
         makeStore(p);
         // An SQLite header is 100 bytes long, so 60 bytes cut it short.
         fs::resize_file(p, 60);
     }},
    {"pages overwritten",
     [](const std::string& p) {
         makeStore(p);
         std::string bytes = readFile(p);
         // Overwrites bytes 4096 to 12287 and leaves the header intact, so the damage lies deeper
         // in the file. The 300 values of 100 characters take 30000 bytes, so the range exists.
         for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 3; ++i)
             bytes[i] = static_cast<char>(i * 31);
         writeFile(p, bytes);
     }},
    {"SQLite database of another program",
     [](const std::string& p) { raw_store::exec(p, "CREATE TABLE users(id INTEGER, name TEXT);"); }},
    {"store with a foreign table",
     [](const std::string& p) {
         makeStore(p);
         // The file is still sound SQLite with the store's own tables; the extra table alone must
         // make it unusable.
         raw_store::exec(p, "CREATE TABLE cheats(code TEXT);");
     }},
    {"store tables without the store's id",
     [](const std::string& p) {
         makeStore(p);
         // Zero is SQLite's default id, the one a database has when no program has set it.
         raw_store::exec(p, "PRAGMA application_id = 0;");
     }},
    {"store whose format row is wrong",
     [](const std::string& p) {
         makeStore(p);
         // Tables and id are right here, so only the content of the meta row gives the file away.
         raw_store::exec(p, "UPDATE meta SET value = 'other' WHERE name = 'format';");
     }},
};

class StoreRecoveryTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::string path = dir.file("prefs.db");
};

TEST_F(StoreRecoveryTest, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.name);
        c.make(path);
        // Closing the store in makeStore leaves such a copy, and with it open would restore
        // instead of starting over. Cases without a copy are fine, since remove only returns false
        // for a missing file.
        fs::remove(SqlitePreferencesStore::lastGoodPath(path)); // no copy to fall back to
        // Must be read before open, which moves the file away.
        const std::string original = readFile(path);

        auto store = SqlitePreferencesStore::open(path);
        const std::vector<std::string> aside = asideFiles(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside.front()), original);
        EXPECT_NE(store->openReport().find(path), std::string::npos) << store->openReport();
        EXPECT_NE(store->openReport().find(aside.front()), std::string::npos) << store->openReport();
        EXPECT_TRUE(store->keys().empty());

        store->setInt("Money", 5);
        store->close();
        // The right side runs before the old object is destroyed, so the close() above has to
        // release the file first.
        store = SqlitePreferencesStore::open(path);
        // The fresh store is a normal one: a second open has nothing to report.
        EXPECT_TRUE(store->openReport().empty()) << store->openReport();
        EXPECT_EQ(store->getInt("Money"), 5);
        store->close();
        // Clears the set-aside file and whatever else the store left, so the next case again finds
        // exactly one.
        for (const auto& e : fs::directory_iterator(dir.path()))
            fs::remove(e.path());
    }
}

// A damaged store comes back from the copy the last clean run left, and says so; the damaged
// file is kept aside as without a copy.
TEST_F(StoreRecoveryTest, ADamagedStoreIsRestoredFromTheLastGoodCopy) {
    {
        auto store = SqlitePreferencesStore::open(path);
        store->setInt("Money", 40);
        store->setString("Level", "Art 3");
        store->close();
    }
    ASSERT_TRUE(fs::exists(SqlitePreferencesStore::lastGoodPath(path)));
    writeFile(path, randomBytes(8192));
    const std::string damaged = readFile(path);

    auto store = SqlitePreferencesStore::open(path);
    EXPECT_EQ(store->opened(), SqlitePreferencesStore::Opened::Restored);
    EXPECT_EQ(store->getInt("Money"), 40);
    EXPECT_EQ(store->getString("Level"), "Art 3");
    const std::vector<std::string> aside = asideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside.front()), damaged);
    EXPECT_NE(store->openReport().find("restored the last good copy"), std::string::npos) << store->openReport();
    EXPECT_NE(store->openReport().find(aside.front()), std::string::npos) << store->openReport();
    store->setInt("Money", 41);
    store->close();

    // With the copy damaged too, the store starts over as before.
    writeFile(path, randomBytes(8192));
    // Both sources are now unusable, which leaves only starting over.
    writeFile(SqlitePreferencesStore::lastGoodPath(path), randomBytes(4096));
    store = SqlitePreferencesStore::open(path);
    EXPECT_EQ(store->opened(), SqlitePreferencesStore::Opened::StartedOver);
    EXPECT_TRUE(store->keys().empty());
    store->close();
}

TEST_F(StoreRecoveryTest, EmptyFilesBecomeAStoreWithoutAReport) {
    // Two kinds of empty: a file of zero bytes, and one that SQLite has opened but that has no
    // tables. Neither holds anything to lose, so nothing is moved aside or reported.
    for (const auto& make : std::vector<std::function<void()>>{
             [&] { writeFile(path, ""); },
             [&] { raw_store::exec(path, "PRAGMA user_version = 0;"); },
         }) {
        make();
        auto store = SqlitePreferencesStore::open(path);
        EXPECT_TRUE(store->openReport().empty()) << store->openReport();
        EXPECT_TRUE(asideFiles(dir.path()).empty());
        store->setInt("Level", 3);
        store->close();
        EXPECT_EQ(raw_store::value(path, "Level"), "3");
        for (const auto& e : fs::directory_iterator(dir.path()))
            fs::remove(e.path());
    }
}

TEST_F(StoreRecoveryTest, StoreFromANewerGameIsLeftUntouched) {
    makeStore(path);
    raw_store::exec(path, "UPDATE meta SET value = '2' WHERE name = 'version';");
    // Taken after the version was changed, so it is exactly what open gets to see.
    const std::string before = readFile(path);
    try {
        SqlitePreferencesStore::open(path);
        // FAIL() returns from the test and does not throw, so the catch below cannot swallow it.
        FAIL() << "opening a newer store must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("newer"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // A newer store is not damage: it must be neither set aside nor altered by a single byte.
    EXPECT_TRUE(asideFiles(dir.path()).empty());
    EXPECT_EQ(readFile(path), before);
}

TEST_F(StoreRecoveryTest, SecondInstanceIsRefusedAndTheFirstKeepsWorking) {
    auto first = SqlitePreferencesStore::open(path);
    first->setInt("Money", 10);
    first->commitNow();
    try {
        // Both stores live in this one process, so the lock must also hold between two instances
        // here, not just between processes.
        SqlitePreferencesStore::open(path);
        FAIL() << "a second open of a running store must fail";
    } catch (const StoreLockedError& e) {
        EXPECT_EQ(e.storePath(), path);
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // The refused open must not have cost the first instance its lock or its ability to write.
    first->setInt("Money", 11);
    // The object stays alive until the test ends, so it is close() that gives up the lock.
    first->close();
    EXPECT_TRUE(asideFiles(dir.path()).empty());

    auto second = SqlitePreferencesStore::open(path); // the lock went with the first instance
    EXPECT_EQ(second->getInt("Money"), 11);
    EXPECT_TRUE(second->openReport().empty()) << second->openReport();
}

} // namespace
