/*
 * Runs one set of expectations against the memory store and the SQLite store, covering typed
 * reads, deletes, resets and key order. Tests write through the common store interface, call
 * restartIfPersistent, then read back. For one of the three parameter values that call closes and
 * reopens the database, so the same assertions check what reached the disk; for the other two it
 * does nothing and they check the live store.
 */
#include "TempFolder.h"

#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using namespace triada;

namespace {

// Sqlite and SqliteReopened open the same kind of store and differ only in what
// restartIfPersistent does.
enum class StoreKind { Memory, Sqlite, SqliteReopened };

// The same behaviour is required from every store; the reopened variant checks that what
// the game reads after a restart is what it wrote.
class StoreContractTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (GetParam() == StoreKind::Memory)
            store = std::make_unique<MemoryPreferencesStore>();
        else
            store = SqlitePreferencesStore::open(dir.file("prefs.db"));
    }

    // Ends the session for the reopened variant so the reads below come from disk.
    void restartIfPersistent() {
        if (GetParam() != StoreKind::SqliteReopened) return;
        // The old store is closed and destroyed before the new one opens, so two stores never hold
        // the same file at once and the new one can only know what was saved.
        store->close();
        store.reset();
        store = SqlitePreferencesStore::open(dir.file("prefs.db"));
    }

    // Members are destroyed in reverse order, so the store goes before the folder that holds its
    // file. Keep this order.
    TempFolder dir;
    std::unique_ptr<PreferencesStore> store;
};

// None of the three defaults is written by a typing case, so a read that returns a default cannot
// be mistaken for one that found a stored value.
constexpr int kIntDefault = 7;
constexpr float kFloatDefault = 2.5f;
const std::string kStringDefault = "def";

struct TypingCase {
    const char* name;
    // An empty list leaves the key unwritten, and the test then also expects hasKey to be false.
    std::vector<PrefValue> writes; // in order, to one key
    PrefType readAs;
    PrefValue expected;
};

void write(PreferencesStore& store, const std::string& key, const PrefValue& value) {
    switch (typeOf(value)) {
    case PrefType::Int:
        store.setInt(key, std::get<std::int32_t>(value));
        break;
    case PrefType::Float:
        store.setFloat(key, std::get<float>(value));
        break;
    case PrefType::String:
        store.setString(key, std::get<std::string>(value));
        break;
    }
}

// The requested type picks the getter, whatever type was stored. After writing 42, a read as Float
// goes through getFloat and should give 2.5, not 42.
PrefValue read(const PreferencesStore& store, const std::string& key, PrefType type) {
    switch (type) {
    case PrefType::Int:
        return std::int32_t{store.getInt(key, kIntDefault)};
    case PrefType::Float:
        return store.getFloat(key, kFloatDefault);
    case PrefType::String:
        return store.getString(key, kStringDefault);
    }
    return {};
}

// NaN is unequal even to itself, so equality cannot confirm it. Two NaNs match here whatever their
// bits are.
bool bothNaN(const PrefValue& a, const PrefValue& b) {
    return std::holds_alternative<float>(a) && std::holds_alternative<float>(b) &&
           std::isnan(std::get<float>(a)) && std::isnan(std::get<float>(b));
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// A key has one type at a time, that of its last write: after 3 and then 4.0f, an int read gives
// the default 7 and a float read gives 4.0f. The strings with a NUL byte are built with an
// explicit length of 3, since without it the constructor would stop at the NUL and keep just "a".
const std::vector<TypingCase> kTypingCases = {
    {"int read as int", {42}, PrefType::Int, 42},
    {"int read as float", {42}, PrefType::Float, kFloatDefault},
    {"int read as string", {42}, PrefType::String, kStringDefault},
    {"float read as float", {1.25f}, PrefType::Float, 1.25f},
    {"float read as int", {1.25f}, PrefType::Int, kIntDefault},
    {"cyrillic string", {std::string("Игрок42")}, PrefType::String, std::string("Игрок42")},
    {"numeric string read as int", {std::string("12")}, PrefType::Int, kIntDefault},
    {"empty string is not absent", {std::string()}, PrefType::String, std::string()},
    {"string with a NUL byte", {std::string("a\0b", 3)}, PrefType::String, std::string("a\0b", 3)},
    {"absent read as int", {}, PrefType::Int, kIntDefault},
    {"absent read as float", {}, PrefType::Float, kFloatDefault},
    {"absent read as string", {}, PrefType::String, kStringDefault},
    {"int then float, read as int", {3, 4.0f}, PrefType::Int, kIntDefault},
    {"int then float, read as float", {3, 4.0f}, PrefType::Float, 4.0f},
    {"float then string, read as float", {1.0f, std::string("x")}, PrefType::Float, kFloatDefault},
    {"last write wins", {1, 2, 3}, PrefType::Int, 3},
    {"smallest int",
     {std::numeric_limits<std::int32_t>::min()},
     PrefType::Int,
     std::numeric_limits<std::int32_t>::min()},
    {"largest int",
     {std::numeric_limits<std::int32_t>::max()},
     PrefType::Int,
     std::numeric_limits<std::int32_t>::max()},
    {"float keeps 32-bit value", {0.1f}, PrefType::Float, 0.1f},
    {"negative zero", {-0.0f}, PrefType::Float, -0.0f},
    {"infinity", {-kInf}, PrefType::Float, -kInf},
    {"NaN", {kNaN}, PrefType::Float, kNaN},
};

TEST_P(StoreContractTest, ReadsReturnTheWrittenValueOnlyForTheWrittenType) {
    // Each case has its own key in one shared store, so a single restart covers the whole table
    // and no case may disturb another.
    for (std::size_t i = 0; i < kTypingCases.size(); ++i)
        for (const PrefValue& v : kTypingCases[i].writes)
            write(*store, "key" + std::to_string(i), v);
    restartIfPersistent();
    for (std::size_t i = 0; i < kTypingCases.size(); ++i) {
        const TypingCase& c = kTypingCases[i];
        SCOPED_TRACE(c.name);
        const PrefValue got = read(*store, "key" + std::to_string(i), c.readAs);
        EXPECT_TRUE(sameValue(got, c.expected) || bothNaN(got, c.expected))
            << "got " << formatValue(got) << ", expected " << formatValue(c.expected);
        // Presence does not depend on the type asked for: an int read as a float yields the
        // default, yet its key still exists.
        EXPECT_EQ(store->hasKey("key" + std::to_string(i)), !c.writes.empty());
    }
}

TEST_P(StoreContractTest, DeleteKeyRemovesOnlyThatKey) {
    store->setInt("Money", 100);
    store->setFloat("timeSt", 120.f);
    store->setInt("DeathCount", 4);
    store->deleteKey("DeathCount");
    // Deleting an absent key must neither create it nor touch the others; the exact key list below
    // checks both.
    store->deleteKey("neverWritten");
    restartIfPersistent();
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"Money", "timeSt"}));
    EXPECT_FALSE(store->hasKey("DeathCount"));
    EXPECT_EQ(store->getInt("DeathCount", 9), 9);
    EXPECT_EQ(store->getInt("Money"), 100);
}

// A key written in one session and deleted in a later one stays deleted after the next start,
// whether the delete was followed by a frame's end or only by closing the store.
TEST_P(StoreContractTest, AKeySavedThenDeletedInALaterSessionIsGoneAfterReopening) {
    // The second pass goes on with the store left by the first, so it also covers writing "Money"
    // again after its deletion was saved.
    for (bool frameEnds : {false, true}) {
        store->setInt("Money", 250);
        store->setFloat("timeSt", 37.5f);
        store->endFrame(0.0);
        restartIfPersistent();
        store->deleteKey("Money");
        // Without a frame's end, the reopened variant relies on close alone to save the delete.
        if (frameEnds) store->endFrame(1.0);
        restartIfPersistent();
        EXPECT_FALSE(store->hasKey("Money")) << (frameEnds ? "after a frame" : "closed straight away");
        EXPECT_EQ(store->getInt("Money", -1), -1);
        EXPECT_EQ(store->getFloat("timeSt"), 37.5f) << "the other key is kept";
        // Nothing is written between these two restarts, so this checks that merely opening and
        // closing the store does not bring the key back.
        restartIfPersistent();
        EXPECT_FALSE(store->hasKey("Money")) << "and stays gone";
    }
}

TEST_P(StoreContractTest, WritesAfterDeleteAllSurviveTheReset) {
    store->setInt("Money", 100);
    store->setInt("LevelComplete", 5);
    store->setInt("Ener", 3);
    store->endFrame(0.0);
    restartIfPersistent();
    store->deleteAll();
    // The value equals the one saved before the reset. A store that skipped it as unchanged would
    // lose "Ener" together with the deleted keys.
    store->setInt("Ener", 3); // the map scene writes its energy again on the next frame
    store->endFrame(1.0);
    restartIfPersistent();
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"Ener"}));
    EXPECT_EQ(store->getInt("Ener"), 3);
    EXPECT_EQ(store->getInt("Money", -1), -1);
    EXPECT_EQ(store->getInt("LevelComplete"), 0);
}

TEST_P(StoreContractTest, KeyDeletedAndRewrittenWithItsOldValueIsKept) {
    store->setInt("ScorE", 12);
    store->endFrame(0.0);
    restartIfPersistent();
    // No frame ends between the delete and the write, so both are pending together. The later
    // write has to win even though the value matches what is already saved.
    store->deleteKey("ScorE");
    store->setInt("ScorE", 12);
    restartIfPersistent();
    EXPECT_TRUE(store->hasKey("ScorE"));
    EXPECT_EQ(store->getInt("ScorE"), 12);
}

TEST_P(StoreContractTest, KeysAreSortedByteWise) {
    for (const char* k : {"StSc2", "b", "StSc10", "A", "a"})
        store->setInt(k, 1);
    restartIfPersistent();
    // Bytes are compared, not numbers or letters regardless of case: "StSc10" precedes "StSc2"
    // because '1' is less than '2', and capitals precede small letters.
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"A", "StSc10", "StSc2", "a", "b"}));
}

INSTANTIATE_TEST_SUITE_P(AllStores, StoreContractTest,
                         ::testing::Values(StoreKind::Memory, StoreKind::Sqlite, StoreKind::SqliteReopened),
                         [](const auto& info) {
                             switch (info.param) {
                             case StoreKind::Memory:
                                 return std::string("Memory");
                             case StoreKind::Sqlite:
                                 return std::string("Sqlite");
                             case StoreKind::SqliteReopened:
                                 return std::string("SqliteReopened");
                             }
                             // Reached only by a value outside the enum; it gives the lambda a
                             // result on every path.
                             return std::string("Unknown");
                         });

} // namespace
