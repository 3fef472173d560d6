#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace triada::e2e {

// Plays the real game binary headless with 0.02 s frames against save stores kept in a fresh
// folder per test, and reads back the state dump of the last frame.
class E2eRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `triada --headless --dt 0.02 <args>` on the store named `store` (created on first
    // use, kept between runs of one test) with the input script `script` from scripts/ (none
    // when empty). Fails the test when the game exits with an error or writes no dump.
    nlohmann::json play(const std::string& store, const std::string& args, const std::string& script = "");
    // Sets `key` in the store `store` with the save-store tool: `type` is int, float or string.
    void setStored(const std::string& store, const std::string& key, const std::string& type,
                   const std::string& value);
    // Writes an int into the store named `store` with the save-store tool, as a player's earlier
    // progress would have left it.
    void storeInt(const std::string& store, const std::string& key, int value);
    // Makes the store named `store` a copy of the saved store `fixture` (a .db file) and of the
    // settings file beside it, as a player's earlier game left them.
    void copyStore(const std::string& store, const std::filesystem::path& fixture);

private:
    std::filesystem::path dir_;
    int runs_ = 0;
};

// The first object of the dump with this name (an active one if there is one); null without.
const nlohmann::json* object(const nlohmann::json& dump, const std::string& name);
// The dumped fields of component `type` on the object `name`; fails the test without them.
const nlohmann::json& component(const nlohmann::json& dump, const std::string& name, const std::string& type);
// The map button whose click starts the level at `buildIndex`; null without one.
const nlohmann::json* levelButton(const nlohmann::json& dump, int buildIndex);
// The stored int under `key`, or `fallback` when the store has no such key.
int storedInt(const nlohmann::json& dump, const std::string& key, int fallback = -1);
// The stored float under `key`, or `fallback` when the store has no such key.
float storedFloat(const nlohmann::json& dump, const std::string& key, float fallback = -1);

} // namespace triada::e2e
