#include "platform/prefs/MemoryPreferencesStore.h"
#include "savedata/SavedProgress.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace triada {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Game code reads and writes single keys through save_keys, so each key is spelt in one place:
// a store call with a quoted key outside the engine and the key list is a second spelling.
TEST(SaveKeys, GameCodeNamesNoKeyOfItsOwnInAStoreCall) {
    const fs::path src = TRIADA_SOURCE_DIR;
    const std::regex literalCall(R"(\.(get|set)(Int|Float|String)\(\s*")");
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
        for (int n = 1; std::getline(lines, line); ++n)
            EXPECT_FALSE(std::regex_search(line, literalCall)) << rel.string() << ":" << n << ": " << line;
    }
    EXPECT_GT(scanned, 100) << "the game's sources were found under " << src;
}

// Each stored name appears once in the key list, so no two constants (perhaps of two types)
// stand for one key.
TEST(SaveKeys, EachStoredNameIsListedOnce) {
    const std::string text = readFile(fs::path(TRIADA_SOURCE_DIR) / "savedata" / "SaveKeys.h");
    const std::regex key(R"re(SaveKey<([\w:]+)> (k\w+)\{"([^"]+)"\})re");
    std::map<std::string, std::string> byName;
    std::map<std::string, std::string> byConstant;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it) {
        const std::string constant = (*it)[2], name = (*it)[3];
        EXPECT_TRUE(byName.emplace(name, constant).second)
            << '"' << name << "\" is " << byName[name] << " and " << constant;
        EXPECT_TRUE(byConstant.emplace(constant, name).second) << constant << " twice";
    }
    EXPECT_GT(byName.size(), 40u);
}

// A key is written with its own type, so a later read of that type finds it.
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
}

} // namespace
} // namespace triada
