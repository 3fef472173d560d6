/*
 * Tests the command line, the input script and the built program as a user meets them. Some tests
 * call the parsers directly and check the values or the exception text; others start the binary
 * headless through the shell and check its exit code, its dump or what it printed. Each run of the
 * game gets a store in a temporary folder named after the test process, so that saves from
 * elsewhere cannot change the outcome.
 */
#include "platform/app/AppOptions.h"
#include "platform/app/ScriptedInput.h"
#include "platform/app/StateDump.h"
#include "platform/core/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace triada::testing {

namespace {
// The exit code of one run and its parsed dump, which stays a null JSON value when the run wrote
// none.
struct RunResult {
    int code;
    nlohmann::json dump;
};

// Runs the real binary headless against a fresh store and reads its dump.
RunResult runTriada(const std::string& args) {
    // The process id keeps test processes running side by side out of each other's folder.
    auto tmp = std::filesystem::temp_directory_path() / ("triada-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(tmp);
    std::string dump = (tmp / "dump.json").string();
    std::filesystem::remove(dump);
    // The command goes through the shell as text, so a caller has to quote any argument that
    // contains a space.
    std::string cmd = std::string(TRIADA_BINARY) + " --headless --prefs " + (tmp / "p.db").string() + " --dump " +
                      dump + " " + args + " 2>/dev/null";
    int status = std::system(cmd.c_str());
    RunResult r{WEXITSTATUS(status), {}};
    std::ifstream in(dump);
    // A run refused at the command line may leave no dump. The stream then tests false, and the
    // caller still gets the exit code.
    if (in) in >> r.dump;
    // Takes the store away too, so two calls in one test do not share saves.
    std::filesystem::remove_all(tmp);
    return r;
}
} // namespace

// Tests both sides of the boundary: 85 frames make 1.70 s and the scene is still "Start"; 86 make
// 1.72 s and the first hub is active.
TEST(RunnerTest, StartSceneLeavesForTheFirstHubExactlyAfterOnePointSevenSeconds) {
    // 0.02 s frames: the timer armed on frame 1 comes due on frame 86 (0.02 + 1.7 s).
    RunResult before = runTriada("--dt 0.02 --frames 85");
    ASSERT_EQ(before.code, 0);
    EXPECT_EQ(before.dump["scene"], "Start");
    EXPECT_EQ(before.dump["buildIndex"], 0);
    RunResult after = runTriada("--dt 0.02 --frames 86");
    ASSERT_EQ(after.code, 0);
    EXPECT_EQ(after.dump["scene"], "(1)");
    EXPECT_EQ(after.dump["frames"], 86);
}

TEST(RunnerTest, BadCommandLinesAndScenesFailClearly) {
    EXPECT_EQ(runTriada("--frames").code, 2);
    EXPECT_EQ(runTriada("--bogus").code, 2);
    EXPECT_EQ(runTriada("--scene NoSuchScene --frames 1").code, 2);
    EXPECT_EQ(runTriada("--build-index 999 --frames 1").code, 2);
    // The first test shows that Start has build index 0, so the two flags agree here, and giving
    // both is still refused.
    EXPECT_EQ(runTriada("--scene Start --build-index 0").code, 2);
}

// The first game runs in the background and must hold the store before the second starts. The test
// polls for the store file for up to 4 s (200 waits of 20 ms), then gives the game 0.2 s more.
TEST(RunnerTest, ASecondGameOnTheSameStoreIsRefusedWithAMessage) {
    auto tmp = std::filesystem::temp_directory_path() / ("triada-twice-" + std::to_string(::getpid()));
    std::filesystem::create_directories(tmp);
    std::string store = (tmp / "p.db").string();
    // The huge frame count keeps this game busy until it is killed. Its own output is thrown away
    // so that the pipe carries just the process id printed by echo.
    std::string first = std::string(TRIADA_BINARY) + " --headless --frames 100000000 --prefs " + store +
                        " >/dev/null 2>&1 & echo $!";
    FILE* p = ::popen(first.c_str(), "r");
    long pid = 0;
    ASSERT_EQ(std::fscanf(p, "%ld", &pid), 1);
    ::pclose(p);
    // Wait until the first game holds its store.
    for (int i = 0; i < 200 && !std::filesystem::exists(store); ++i) ::usleep(20000);
    ::usleep(200000);
    // Here stderr is joined to stdout, because the pipe reads only stdout and the refusal message
    // is to be checked.
    std::string second = std::string(TRIADA_BINARY) + " --headless --frames 1 --prefs " + store + " 2>&1";
    FILE* q = ::popen(second.c_str(), "r");
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, q)) out += buf;
    int status = ::pclose(q);
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    // The checks come after the kill, so the background game gets its signal even when one of them
    // fails.
    EXPECT_EQ(WEXITSTATUS(status), 3) << out;
    EXPECT_NE(out.find(store), std::string::npos) << out;
    ::usleep(100000);
    // Follows a short pause that gives the first game time to end before its folder goes.
    std::filesystem::remove_all(tmp);
}

TEST(RunnerTest, OptionsParseEveryFlag) {
    // The parser gets the length separately; std::size counts the program name too, as argc does.
    const char* argv[] = {"triada", "--headless", "--scene", "Map", "--frames", "10", "--dt", "0.05", "--seed",
                          "42",     "--input",    "in.txt", "--dump", "d.json", "--prefs", "p.db",
                          "--screenshot", "s.png", "--fields", "ArtScript.health,Money"};
    AppOptions o = AppOptions::parse(static_cast<int>(std::size(argv)), argv);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.scene, "Map");
    EXPECT_EQ(*o.frames, 10);
    EXPECT_DOUBLE_EQ(*o.dt, 0.05);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.inputScript, "in.txt");
    EXPECT_EQ(o.screenshotFile, "s.png");
    // The comma separates filters, and the dot stays inside a filter to part type from field.
    EXPECT_EQ(o.dumpFields, (std::vector<std::string>{"ArtScript.health", "Money"}));
    // Ties the help text to the flags, so that dropping one of these from the help fails the test.
    for (const char* flag : {"--headless", "--scene", "--build-index", "--frames", "--dt", "--seed", "--input",
                             "--dump", "--prefs", "--screenshot"})
        EXPECT_NE(AppOptions::helpText().find(flag), std::string::npos) << flag;
}

// The flag wins over the environment; anything but the three names is refused naming both.
TEST(RunnerTest, RendererComesFromTheFlagElseTheEnvironment) {
    struct Case {
        const char* env;
        std::vector<const char*> args;
        const char* expected; // nullptr: refused
    };
    // In order: the default, the environment alone, the flag over the environment, a bad flag and
    // a bad environment value.
    const Case cases[] = {{nullptr, {}, "auto"},
                          {"software", {}, "software"},
                          {"software", {"--renderer", "gpu"}, "gpu"},
                          {nullptr, {"--renderer", "opengl"}, nullptr},
                          {"fast", {}, nullptr}};
    for (const Case& c : cases) {
        // The environment belongs to the whole process, so each case sets or clears the variable
        // and none inherits the value of the case before.
        if (c.env)
            ::setenv("TRIADA_RENDERER", c.env, 1);
        else
            ::unsetenv("TRIADA_RENDERER");
        std::vector<const char*> argv{"triada"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        if (c.expected) {
            EXPECT_EQ(AppOptions::parse(int(argv.size()), argv.data()).renderer, c.expected);
        } else {
            try {
                AppOptions::parse(int(argv.size()), argv.data());
                // Reached only when parse() did not throw. Taking the last argument is valid
                // because the refused case without an environment value has arguments.
                ADD_FAILURE() << "accepted " << (c.env ? c.env : c.args.back());
            } catch (const std::invalid_argument& e) {
                // The variable must be named even when the flag carried the bad value.
                EXPECT_NE(std::string(e.what()).find("TRIADA_RENDERER"), std::string::npos) << e.what();
            }
        }
    }
    ::unsetenv("TRIADA_RENDERER");
    EXPECT_NE(AppOptions::helpText().find("--renderer"), std::string::npos);
}

TEST(RunnerTest, InputScriptParsesEventsAndReportsBadLines) {
    // The lines are out of order on purpose: frames 3, 1, 2 must come back as 1, 2, 3, so the axis
    // event moves from first to last. The comment line yields no event, and a target may contain a
    // space.
    auto events = ScriptedInput::parse("# warm up\n3 axis Horizontal 1\n1 click Play Button\n2 down Jump\n", "s.txt");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].frame, 1);
    EXPECT_EQ(events[0].target, "Play Button");
    EXPECT_EQ(events[2].kind, ScriptedInput::Event::Kind::Axis);
    EXPECT_FLOAT_EQ(events[2].value, 1.0f);
    // Covers a frame that is no number, frame 0 (frames count from 1), an unknown verb, missing
    // operands, and key or pad names that are not known.
    for (const char* bad : {"x click A", "0 click A", "4 jump A", "4 click", "4 axis Horizontal", "4 key NoSuchKey",
                            "4 pad Z", "4 keydown"}) {
        try {
            ScriptedInput::parse(std::string("\n") + bad, "s.txt");
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("s.txt:2"), std::string::npos) << e.what();
        }
    }
}

// Axis values a stick cannot give are errors naming the line; an axis the game does not read is a
// warning naming it.
TEST(RunnerTest, InputScriptAxisValuesAreRangeCheckedAndUnknownAxesWarned) {
    // Both ends of the range, -1 and 1, are accepted.
    auto ok = ScriptedInput::parse("1 axis Horizontal -1\n2 axis Horizontal 0.25\n3 axis Horizontal 1\n", "s.txt");
    ASSERT_EQ(ok.size(), 3u);
    EXPECT_FLOAT_EQ(ok[0].value, -1.0f);
    EXPECT_FLOAT_EQ(ok[1].value, 0.25f);
    // Besides values out of range, this covers nan and inf, which a careless comparison can let
    // through, and text left over after a number, as in "0.5x" and "1 2".
    for (const char* bad : {"4 axis Horizontal 1e38", "4 axis Horizontal 1000", "4 axis Horizontal -1.5",
                            "4 axis Horizontal nan", "4 axis Horizontal inf", "4 axis Horizontal 0.5x",
                            "4 axis Horizontal 1 2"}) {
        try {
            ScriptedInput::parse(std::string("\n") + bad, "s.txt");
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("s.txt:2: axis Horizontal"), std::string::npos) << e.what();
        }
    }
    std::vector<std::string> warnings;
    // The sink writes to a local vector through a reference, so it has to be reset before this
    // test returns.
    Log::setSink([&](LogLevel level, const std::string& msg) {
        if (level == LogLevel::Warning) warnings.push_back(msg);
    });
    auto unknown = ScriptedInput::parse("\n\n5 axis Horizonal 1\n", "s.txt");
    Log::setSink(nullptr);
    EXPECT_EQ(unknown.size(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("s.txt:3: unknown axis 'Horizonal'"), std::string::npos) << warnings[0];
}

// Numbers the run cannot use, a folder for a script and a flag without its value are refused
// naming the flag; a dump filter naming nothing is a warning.
TEST(RunnerTest, CommandLineRefusesUnusableValuesNamingTheFlag) {
    // Each case pairs arguments with text the exception must contain. The longer texts tell causes
    // apart, for example a missing file for --snapshot from a frame number it will not take.
    const struct {
        std::vector<const char*> args;
        const char* says;
    } cases[] = {
        {{"--dt", "nan"}, "--dt"},
        {{"--dt", "inf"}, "--dt"},
        {{"--dt", "-0.02"}, "--dt"},
        {{"--dt", "0"}, "--dt"},
        {{"--seed", "-1"}, "--seed"},
        {{"--snapshot", "1"}, "--snapshot needs a file"},
        {{"--snapshot", "0", "s.json"}, "--snapshot"},
        {{"--build-index", "-2"}, "--build-index"},
        {{"--input", "/tmp"}, "--input: /tmp is a folder"},
        {{"--scene"}, "--scene needs a value"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv{"triada"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Adds the expected text to any failure in this pass, since "accepted" alone would not
        // tell which case it was.
        SCOPED_TRACE(c.says);
        try {
            AppOptions::parse(static_cast<int>(argv.size()), argv.data());
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // No filters means no complaints, even when no types are registered.
    EXPECT_EQ(unknownDumpFields(TypeRegistry{}, {}), std::vector<std::string>{});
    TypeRegistry types;
    types.add<Transform>("Transform");
    // Three filters give two messages in the order given: a bare known type is fine, while an
    // unknown type and an unknown field are worded differently.
    EXPECT_EQ(unknownDumpFields(types, {"Transform", "NoSuchType", "Transform.nope"}),
              (std::vector<std::string>{"'NoSuchType': no type NoSuchType", "'Transform.nope': Transform has no field nope"}));
    auto tmp = std::filesystem::temp_directory_path() / ("triada-fields-" + std::to_string(::getpid()));
    std::filesystem::create_directories(tmp);
    std::string cmd = std::string(TRIADA_BINARY) + " --headless --frames 1 --prefs " + (tmp / "p.db").string() +
                      " --fields NoSuchType 2>" + (tmp / "err.txt").string();
    // A filter that matches nothing is only a warning, so the run must still exit with 0.
    EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
    std::ifstream errIn(tmp / "err.txt");
    // The extra parentheses keep the compiler from reading this line as the declaration of a
    // function.
    std::string err((std::istreambuf_iterator<char>(errIn)), std::istreambuf_iterator<char>());
    EXPECT_NE(err.find("--fields 'NoSuchType': no type NoSuchType"), std::string::npos) << err;
    std::filesystem::remove_all(tmp);
}

TEST(RunnerTest, APressOnAMissingOrHiddenObjectIsAWarningAndTheRunGoesOn) {
    auto tmp = std::filesystem::temp_directory_path() / ("triada-press-" + std::to_string(::getpid()));
    std::filesystem::create_directories(tmp);
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the game opens it.
    std::ofstream(tmp / "in.txt") << "2 click NoSuchButton\n3 down JumpButton\n4 up NoSuchButton\n"
                                     "5 click PanelDeath\n6 key Space\n";
    std::string cmd = std::string(TRIADA_BINARY) + " --headless --scene 'Art 1' --frames 10 --prefs " +
                      (tmp / "p.db").string() + " --dump " + (tmp / "d.json").string() + " --input " +
                      (tmp / "in.txt").string() + " 2>" + (tmp / "err.txt").string();
    int status = std::system(cmd.c_str());
    std::ifstream errIn(tmp / "err.txt");
    std::string err((std::istreambuf_iterator<char>(errIn)), std::istreambuf_iterator<char>());
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    // A written dump shows that the run went on to its end after the warnings.
    EXPECT_TRUE(std::filesystem::exists(tmp / "d.json")) << "the dump is still written";
    for (const char* said : {"in.txt:1: frame 2: 'NoSuchButton' is not in the scene",
                             "in.txt:3: frame 4: 'up NoSuchButton' lifts nothing",
                             "in.txt:4: frame 5: 'PanelDeath' is inactive"})
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
    std::filesystem::remove_all(tmp);
}

TEST(RunnerTest, VersionIsPrinted) {
    FILE* p = ::popen((std::string(TRIADA_BINARY) + " --version").c_str(), "r");
    ASSERT_NE(p, nullptr);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, p), nullptr);
    EXPECT_EQ(::pclose(p), 0);
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(std::string(line).rfind("triada ", 0), 0u) << line;
    EXPECT_NE(std::string(line).find('.'), std::string::npos) << line;
}

} // namespace triada::testing
