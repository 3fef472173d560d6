/*
 * Checks how the server's catalogue of scenes and templates and its connection limits are
 * obtained: from the built-in default, and from command-line flags with a JSON file. Accepted and
 * refused options alike go through parse, with refusals expected as exceptions that name the
 * culprit.
 */
#include "server/ArenaCatalog.h"
#include "server/ServerOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace triada::server {
namespace {

ServerOptions parse(std::vector<const char*> args) {
    args.insert(args.begin(), "triada-server");
    return ServerOptions::parse(static_cast<int>(args.size()), args.data());
}

TEST(ArenaCatalog, TheBuiltInOneIsTheGamesNetJson) {
    const ArenaCatalog& c = ArenaCatalog::builtIn();
    EXPECT_EQ(c.scenes, (std::set<std::string>{"Arcades", "Arcades 1"}));
    EXPECT_TRUE(c.templateAllowed("KiraNet"));
    EXPECT_FALSE(c.templateAllowed("Coin"));
    EXPECT_FALSE(c.sceneAllowed("Map"));
}

TEST(ArenaCatalog, AnotherFileAndTheConnectionFlags) {
    std::string path = ::testing::TempDir() + "catalog_" + std::to_string(getpid()) + ".json";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // parse reads it.
    std::ofstream(path) << R"({"scenes": ["Duel"], "templates": ["ArtNet"]})";
    ServerOptions o = parse({"--net-config", path.c_str(), "--max-connections", "64", "--per-address", "0"});
    EXPECT_EQ(o.rules.catalog.scenes, std::set<std::string>{"Duel"});
    EXPECT_EQ(o.rules.maxConnections, 64);
    // Zero is accepted here, whereas the cases below expect it to be refused for
    // --max-connections.
    EXPECT_EQ(o.rules.connectionsPerAddress, 0);

    std::ofstream(path) << R"({"scenes": "Duel", "templates": []})";
    struct Case {
        std::vector<const char*> args;
        const char* names;
    } cases[] = {
        {{"--net-config", path.c_str()}, "\"scenes\""},
        {{"--net-config", "/no/such/net.json"}, "/no/such/net.json"},
        {{"--max-connections", "5000"}, "--max-connections"},
        {{"--max-connections", "0"}, "--max-connections"},
        {{"--per-address", "-1"}, "--per-address"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.args);
            ADD_FAILURE() << "accepted " << c.args[0] << " " << c.args[1];
        } catch (const std::invalid_argument& e) {
            // Only std::invalid_argument is caught, so an exception of an unrelated type fails the
            // test and skips the remaining cases.
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
    std::remove(path.c_str());
}

} // namespace
} // namespace triada::server
