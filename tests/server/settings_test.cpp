/*
 * Checks where the server address comes from: the flag first, then the TRIADA_SERVER variable,
 * then net.json in the assets folder, and built-in defaults last. Malformed addresses must throw,
 * with a message that names the source of the bad value.
 */
#include "platform/net/RoomSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace triada {
namespace {

// A temporary folder with one net.json, named after the process id so that parallel runs do not
// share it. The destructor also clears the variable, so a test that ends early leaves nothing
// behind for the next.
struct SettingsDir {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("triada_net_" + std::to_string(getpid()));
    explicit SettingsDir(const std::string& json) {
        std::filesystem::create_directories(dir);
        // The unnamed stream closes at the end of the statement, so the text is on disk before
        // resolve reads it.
        std::ofstream(dir / "net.json") << json;
    }
    ~SettingsDir() {
        std::filesystem::remove_all(dir);
        unsetenv("TRIADA_SERVER");
    }
};

TEST(RoomSettings, TheFlagBeatsTheVariableWhichBeatsTheAssets) {
    SettingsDir d(R"({"server": "10.0.0.1:6000", "templates": ["ArtNet"]})");
    RoomSettings s = RoomSettings::resolve("", d.dir.string());
    EXPECT_EQ(s.host, "10.0.0.1");
    EXPECT_EQ(s.port, 6000);
    EXPECT_EQ(s.networkedTemplates.count("ArtNet"), 1u);
    setenv("TRIADA_SERVER", "10.0.0.2:6001", 1);
    // An empty flag counts as not given, so the variable decides.
    EXPECT_EQ(RoomSettings::resolve("", d.dir.string()).host, "10.0.0.2");
    s = RoomSettings::resolve("localhost:6002", d.dir.string());
    EXPECT_EQ(s.host, "localhost");
    EXPECT_EQ(s.port, 6002);
    EXPECT_TRUE(s.isLocal());
    // If the variable stayed set, the next check would see port 6001 in place of the default 5055.
    unsetenv("TRIADA_SERVER");
    EXPECT_EQ(RoomSettings::resolve("", "/nonexistent").port, 5055) << "defaults without a settings file";
}

TEST(RoomSettings, AMalformedAddressNamesItsSetting) {
    SettingsDir d(R"({"server": "nohost"})");
    // In turn: no port, no host, port zero, one above the largest port 65535, and a letter among
    // the digits.
    for (const char* bad : {"host:", ":80", "host:0", "host:65536", "host:8o"}) {
        try {
            RoomSettings::resolve(bad, "/nonexistent");
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("--server"), std::string::npos) << e.what();
        }
    }
    try {
        RoomSettings::resolve("", d.dir.string());
        ADD_FAILURE() << "the file's address is malformed";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("net.json"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace triada
