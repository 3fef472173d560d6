/*
 * Checks how the fleet flags are taken out of a command line. Each test hands its arguments to
 * parse, which puts a program name in front and returns the options; what extract leaves over
 * lands in the shared rest. Bad values must end in std::invalid_argument whose text starts with
 * the flag or environment variable at fault.
 */
#include "server/fleet/FleetOptions.h"

#include <gtest/gtest.h>

using triada::server::FleetOptions;

namespace {

// Holds pointers, not copies; they outlive parse because the tests pass string literals.
std::vector<const char*> rest;

FleetOptions parse(std::vector<const char*> args) {
    args.insert(args.begin(), "triada-server");
    return FleetOptions::extract(static_cast<int>(args.size()), args.data(), rest);
}

TEST(FleetOptions, TakeTheirFlagsAndLeaveTheRest) {
    FleetOptions o = parse({"--port", "6000", "--directory", "redis://redis.fleet:6379", "--http-port", "8080",
                            "--advertise", "10.0.0.7", "-v"});
    ASSERT_TRUE(o.directory);
    EXPECT_EQ(o.directory->host, "redis.fleet");
    EXPECT_EQ(o.directory->port, 6379);
    EXPECT_EQ(o.httpPort, 8080);
    EXPECT_EQ(o.advertise, "10.0.0.7");
    // Three flags are gone with their values; the program name, --port, 6000 and -v stay in order,
    // so -v sits at index 3.
    ASSERT_EQ(rest.size(), 4u);
    EXPECT_STREQ(rest[1], "--port");
    EXPECT_STREQ(rest[3], "-v");
    EXPECT_FALSE(parse({}).directory) << "without the flag a server runs alone";
}

TEST(FleetOptions, RefuseBadValuesNamingTheFlag) {
    struct Case {
        std::vector<const char*> args;
        const char* flag;
    };
    // Ports fail at 0 and at 99999, which is above 65535; the ttl fails at 1 and at 301; a lone
    // --directory has no value to take.
    const Case cases[] = {
        {{"--directory", "http://h:1"}, "--directory"},
        {{"--directory", "redis://h"}, "--directory"},
        {{"--directory", "redis://h:0"}, "--directory"},
        {{"--directory", "redis://h:99999"}, "--directory"},
        {{"--directory", "redis://bad host:1"}, "--directory"},
        {{"--directory"}, "--directory"},
        {{"--advertise", "a;rm -rf"}, "--advertise"},
        {{"--directory-ttl", "1"}, "--directory-ttl"},
        {{"--directory-ttl", "301"}, "--directory-ttl"},
        {{"--http-port", "x"}, "--http-port"},
        {{"--agones-sdk-port", "0"}, "--agones-sdk-port"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.args);
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.flag, 0), 0u) << e.what();
        }
    }
}

TEST(FleetOptions, TheSidecarsPortComesFromAgonesEnvironmentUnlessAFlagNamesOne) {
    setenv("AGONES_SDK_HTTP_PORT", "9358", 1);
    EXPECT_EQ(parse({}).agonesPort, 9358);
    EXPECT_EQ(parse({"--agones-sdk-port", "9400"}).agonesPort, 9400);
    setenv("AGONES_SDK_HTTP_PORT", "ninety", 1);
    try {
        parse({});
        ADD_FAILURE() << "accepted a port that is no number";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).rfind("AGONES_SDK_HTTP_PORT", 0), 0u) << e.what();
    }
    // The environment belongs to the whole process, so a value left set would reach later parses.
    unsetenv("AGONES_SDK_HTTP_PORT");
    EXPECT_FALSE(parse({}).agonesPort) << "without either the server speaks to no sidecar";
}

} // namespace
