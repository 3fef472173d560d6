#include "TempFolder.h"

#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "savedata/SavedProgress.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace triada {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The key list as SaveKeys.h declares it, read from its text so that a key dropped from the
// header is dropped here too.
struct KeyList {
    struct Single {
        std::string constant;
        std::string type;
        std::string name;
    };
    struct Series {
        std::string constant;
        std::string type;
        std::string first, stem, suffix;
        size_t count;
        SaveKeySeries<int> keys() const { return {first.c_str(), stem.c_str(), suffix.c_str(), count}; }
    };
    std::vector<Single> singles;
    std::vector<Series> series;

    static KeyList read() {
        const std::string text = readFile(fs::path(TRIADA_SOURCE_DIR) / "savedata" / "SaveKeys.h");
        KeyList list;
        const std::regex single(R"re(SaveKey<([\w:]+)> (k\w+)\{"([^"]+)"\})re");
        const std::sregex_iterator end;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), single); it != end; ++it)
            list.singles.push_back({(*it)[2], (*it)[1], (*it)[3]});
        const std::regex series(
            R"re(SaveKeySeries<([\w:]+)> (k\w+)\{"([^"]+)", "([^"]+)", "([^"]*)", (\d+)\})re");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), series); it != end; ++it)
            list.series.push_back({(*it)[2], (*it)[1], (*it)[3], (*it)[4], (*it)[5], std::stoul((*it)[6])});
        return list;
    }
};

// Game code reaches the store only through SavedProgress and the keys of save_keys, so each
// key, single or in a series, is spelt in one place: a direct store call outside the engine
// and the key list names its key its own way (a quoted key, a string built from a stem and a
// number, a constant of its own), and a SaveKey written outside the list is a second spelling.
TEST(SaveKeys, GameCodeReachesTheStoreOnlyThroughTheKeyList) {
    const fs::path src = TRIADA_SOURCE_DIR;
    const std::regex storeCall(R"((\.|->)((get|set)(Int|Float|String)|deleteKey|deleteAll|hasKey)\()");
    const std::regex ownKey(R"(SaveKey(Series)?<[^>]*>\s*\w*\s*\{\s*")");
    int scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path rel = fs::relative(entry.path(), src);
        const std::string top = rel.begin()->string();
        if (top == "platform" || top == "savedata" || !entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h" && ext != ".inl") continue;
        ++scanned;
        std::istringstream lines(readFile(entry.path()));
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            EXPECT_FALSE(std::regex_search(line, storeCall)) << rel.string() << ":" << n << ": " << line;
            EXPECT_FALSE(std::regex_search(line, ownKey)) << rel.string() << ":" << n << ": " << line;
        }
    }
    EXPECT_GT(scanned, 100) << "the game's sources were found under " << src;
}

// Each stored name appears once in the key list: no two constants (perhaps of two types) stand
// for one key, and no member of a series, at any number, is another key's name.
TEST(SaveKeys, EachStoredNameIsListedOnce) {
    const KeyList list = KeyList::read();
    std::map<std::string, std::string> byName;
    std::map<std::string, int> constants;
    for (const KeyList::Single& k : list.singles) {
        EXPECT_TRUE(byName.emplace(k.name, k.constant).second)
            << '"' << k.name << "\" is " << byName[k.name] << " and " << k.constant;
        ++constants[k.constant];
    }
    for (const KeyList::Series& s : list.series) {
        ++constants[s.constant];
        for (size_t n = 0; n < s.count; ++n) {
            const std::string name = s.keys().name(n);
            EXPECT_TRUE(byName.emplace(name, s.constant).second)
                << '"' << name << "\" is " << byName[name] << " and " << s.constant << " member " << n;
        }
    }
    for (const auto& [constant, times] : constants) EXPECT_EQ(times, 1) << constant;
    // A name past a series' stored members is still its hero's field: a key of that name would
    // read as the series going on.
    for (const KeyList::Series& s : list.series)
        for (size_t n = s.count; n < 1000; ++n) {
            const auto found = byName.find(s.keys().name(n));
            EXPECT_TRUE(found == byName.end()) << '"' << found->first << "\" of " << found->second
                                               << " is also member " << n << " of " << s.constant;
        }
    EXPECT_GT(list.singles.size(), 80u);
    EXPECT_EQ(list.series.size(), 3u);
}

// Every key of a store played by an earlier release (tests/e2e/stores) is one of the list, a
// single key or a stored member of a series, kept with the list's type for it: a key dropped
// from the list, or listed with another type, would leave that player's progress unread.
TEST(SaveKeys, EveryKeyOfAStorePlayedEarlierIsListedWithItsType) {
    const KeyList list = KeyList::read();
    std::map<std::string, std::string> typeOfName;
    for (const KeyList::Single& k : list.singles) typeOfName[k.name] = k.type;
    for (const KeyList::Series& s : list.series)
        for (size_t n = 0; n < s.count; ++n) typeOfName[s.keys().name(n)] = s.type;
    const std::map<PrefType, std::string> listType = {
        {PrefType::Int, "int"}, {PrefType::Float, "float"}, {PrefType::String, "std::string"}};

    TempFolder dir; // the store is opened from a copy: opening renews files beside it
    const std::string copy = dir.file("played.db");
    fs::copy_file(fs::path(TRIADA_STORES_DIR) / "played.db", copy);
    auto store = SqlitePreferencesStore::open(copy);
    ASSERT_EQ(store->opened(), SqlitePreferencesStore::Opened::Clean) << store->openReport();
    const std::vector<std::string> keys = store->keys();
    for (const std::string& key : keys) {
        const auto listed = typeOfName.find(key);
        if (listed == typeOfName.end()) {
            ADD_FAILURE() << '"' << key << "\" of the played store is no key of save_keys";
            continue;
        }
        EXPECT_EQ(listType.at(typeOf(*store->lookup(key))), listed->second) << key;
    }
    EXPECT_EQ(keys.size(), 118u) << "the played store as written";
    store->close();
}

// A key is written with its own type, so a later read of that type finds it; a series member
// is stored under its own name.
TEST(SaveKeys, EachKeyIsWrittenAndReadAsItsType) {
    MemoryPreferencesStore store;
    SavedProgress progress(store);
    progress.set(save_keys::kEnergy, 4);
    progress.set(save_keys::kEnergyCountdown, 12.5f);
    progress.set(save_keys::kNickname, std::string("Лиса"));

    EXPECT_EQ(typeOf(*store.lookup("Ener")), PrefType::Int);
    EXPECT_EQ(typeOf(*store.lookup("timeSt")), PrefType::Float);
    EXPECT_EQ(typeOf(*store.lookup("Nickname")), PrefType::String);
    EXPECT_EQ(progress.get(save_keys::kEnergy, 5), 4);
    EXPECT_FLOAT_EQ(progress.get(save_keys::kEnergyCountdown, 0.0f), 12.5f);
    EXPECT_EQ(progress.get(save_keys::kNickname), "Лиса");
    EXPECT_EQ(progress.get(save_keys::kCoins, 7), 7) << "an unsaved key reads as the caller's fallback";

    progress.remove(save_keys::kEnergy);
    EXPECT_FALSE(store.hasKey("Ener"));
    EXPECT_EQ(progress.get(save_keys::kEnergy, 5), 5);
    progress.removeAll();
    EXPECT_TRUE(store.keys().empty());
}

TEST(SaveKeys, ASeriesMemberIsStoredUnderItsOwnNameAndNoneBeyondTheStoredOnes) {
    struct Case {
        const SaveKeySeries<int>& series;
        size_t member;
        const char* name;
    } cases[] = {
        {save_keys::kArtCounters, 0, "score"},       {save_keys::kArtCounters, 1, "StartScore"},
        {save_keys::kArtCounters, 2, "StartScore1"}, {save_keys::kArtCounters, 24, "StartScore23"},
        {save_keys::kKiraCounters, 0, "sc"},         {save_keys::kKiraCounters, 20, "StSc19"},
        {save_keys::kFillCounters, 1, "StScf"},      {save_keys::kFillCounters, 29, "StSc28f"},
    };
    MemoryPreferencesStore store;
    SavedProgress progress(store);
    for (const Case& c : cases) {
        progress.set(c.series, c.member, static_cast<int>(c.member) + 3);
        ASSERT_TRUE(store.hasKey(c.name)) << c.name;
        EXPECT_EQ(typeOf(*store.lookup(c.name)), PrefType::Int) << c.name;
        EXPECT_EQ(progress.get(c.series, c.member, -1), static_cast<int>(c.member) + 3) << c.name;
    }
    EXPECT_EQ(store.keys().size(), std::size(cases)) << "each write one key of its own";

    // Art's counters past the 25th are fields of the hero only: no key holds them.
    EXPECT_EQ(save_keys::kArtCounters.name(25), "StartScore24");
    EXPECT_THROW(progress.set(save_keys::kArtCounters, 25, 1), std::out_of_range);
    EXPECT_THROW(progress.get(save_keys::kKiraCounters, 21), std::out_of_range);
    EXPECT_FALSE(store.hasKey("StartScore24"));
}

} // namespace
} // namespace triada
