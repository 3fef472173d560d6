/*
 * Runs the preferences command line tool as a separate process and checks its exit codes and
 * printed text. Commands share nothing but a store file in a temporary directory, so a value read
 * back by a later command must have reached the disk. The directory is made before a test and
 * removed after it.
 */
#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

struct Result {
    int code;
    std::string out;
};

class PrefsToolTest : public ::testing::Test {
protected:
    PrefsToolTest() {
        // The process id keeps test programs running at the same time out of each other's store.
        dir = std::filesystem::temp_directory_path() / ("triada-tool-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        store = (dir / "prefs.db").string();
    }
    ~PrefsToolTest() override { std::filesystem::remove_all(dir); }

    Result run(const std::string& args) {
        // The shell splits the arguments, which is why a value with a space needs quotes. Standard
        // error is joined to standard output, so out also holds error messages.
        std::string cmd = std::string(PREFS_TOOL) + " " + store + " " + args + " 2>&1";
        Result r{-1, ""};
        FILE* p = ::popen(cmd.c_str(), "r");
        std::array<char, 256> buf{};
        while (std::fgets(buf.data(), buf.size(), p)) r.out += buf.data();
        int status = ::pclose(p);
        // pclose returns a wait status, from which the exit code has to be extracted.
        r.code = WEXITSTATUS(status);
        return r;
    }

    std::filesystem::path dir;
    std::string store;
};

TEST_F(PrefsToolTest, SetsGetsListsAndDeletesTypedKeys) {
    EXPECT_EQ(run("set Money int 250").code, 0);
    EXPECT_EQ(run("set timeSt float 37.5").code, 0);
    EXPECT_EQ(run("set Nickname string 'Player 42'").code, 0);
    EXPECT_EQ(run("get Money").out, "250\n");
    EXPECT_EQ(run("get timeSt").out, "37.5\n");
    EXPECT_EQ(run("get Nickname").out, "Player 42\n");
    Result list = run("list");
    EXPECT_EQ(list.code, 0);
    EXPECT_NE(list.out.find("Money\tint\t250"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("timeSt\tfloat\t37.5"), std::string::npos) << list.out;
    EXPECT_EQ(run("delete Money").code, 0);
    // Code 1 means that a well-formed command failed, here on a missing key, while 2 is kept for
    // wrong usage.
    EXPECT_EQ(run("get Money").code, 1);
    EXPECT_EQ(run("delete-all").code, 0);
    EXPECT_EQ(run("list").out, "");
}

TEST_F(PrefsToolTest, BadCommandsFailWithUsageOrFailureCodes) {
    struct Case {
        const char* args;
        int code;
    };
    // A value that does not fit its type counts as wrong usage: 99999999999 is beyond a 32-bit int
    // and gives 2, just like the word "lots".
    const Case cases[] = {{"", 2},
                          {"frobnicate", 2},
                          {"set Money int", 2},
                          {"set Money int lots", 2},
                          {"set Money int 99999999999", 2},
                          {"set Money double 1", 2},
                          {"get", 2},
                          {"get Absent", 1}};
    for (const Case& c : cases) {
        Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
        EXPECT_FALSE(r.out.empty()) << c.args << ": an error must say what went wrong";
    }
}

} // namespace
