#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
// and WEXITSTATUS makes it 2 again. A shell that did not exit normally gives -1, which matches no
// code expected here.
int shell(const std::string& cmd) {
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that is missing gives an empty string and no error; installDepsAsUser() relies on this
// when there is no sudo.txt.
std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `cmake --install` into a fresh prefix, then the installed game run from another folder with
// no hint of where the build or the sources are.
TEST(InstallTest, TheInstalledGameRunsFromAnyFolderOnItsInstalledAssets) {
    fs::path root = fs::temp_directory_path() / ("triada-install-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::path prefix = root / "prefix", elsewhere = root / "elsewhere";
    // This also makes root, which must exist before the shell can open install.txt in it.
    fs::create_directories(elsewhere);
    ASSERT_EQ(shell(std::string("'") + TRIADA_CMAKE + "' --install '" + TRIADA_BUILD_DIR + "' --prefix '" +
                    prefix.string() + "' >'" + (root / "install.txt").string() + "' 2>&1"),
              0)
        << readAll(root / "install.txt");
    for (const char* f : {"bin/triada", "bin/triada-prefs", "bin/triada-server", "share/triada/assets/build_order.json",
                          "share/triada/assets/scenes/Start.json", "share/applications/org.triada.Triada.desktop",
                          "share/icons/hicolor/256x256/apps/org.triada.Triada.png",
                          "share/metainfo/org.triada.Triada.metainfo.xml"})
        EXPECT_TRUE(fs::is_regular_file(prefix / f)) << f;
    EXPECT_NE(readAll(prefix / "share/applications/org.triada.Triada.desktop").find("Exec=triada"), std::string::npos);

    // The two variables are unset so that a developer's own settings cannot point the game at
    // other assets. The relative names p.db and d.json land in the folder it is run from.
    std::string run = "cd '" + elsewhere.string() + "' && env -u TRIADA_ASSETS -u TRIADA_PREFS SDL_AUDIODRIVER=dummy '" +
                      (prefix / "bin/triada").string() + "' --headless --frames 10 --prefs p.db --dump d.json";
    ASSERT_EQ(shell(run + " 2>err.txt"), 0) << readAll(elsewhere / "err.txt");
    nlohmann::json dump = nlohmann::json::parse(readAll(elsewhere / "d.json"));
    EXPECT_EQ(dump["scene"], "Start");
    EXPECT_EQ(dump["frames"], 10);

    // The installed copy is the one read: without its start scene the game stops naming it.
    fs::remove(prefix / "share/triada/assets/scenes/Start.json");
    EXPECT_EQ(shell(run + " 2>err2.txt"), 2);
    // The message must name the installed folder, which shows that the game did not look for its
    // scenes in the source tree.
    EXPECT_NE(readAll(elsewhere / "err2.txt").find((prefix / "share/triada/assets").string()), std::string::npos)
        << readAll(elsewhere / "err2.txt");
    fs::remove_all(root);
}

// What `scripts/play.sh` builds: the game and what it runs, no test suite or benchmark.
TEST(PlayScript, BuildsOnlyWhatPlayingNeeds) {
    const std::string play = readAll(fs::path(TRIADA_SOURCE_DIR) / "scripts/play.sh");
    ASSERT_NE(play.find("build.sh\" triada_play"), std::string::npos) << play;
    fs::path out = fs::temp_directory_path() / ("triada-play-" + std::to_string(::getpid()) + ".txt");
    // A dry run lists every target the build would walk through.
    ASSERT_EQ(shell(std::string("'") + TRIADA_CMAKE + "' --build '" + TRIADA_BUILD_DIR + "' --target triada_play -- -n >'" +
                    out.string() + "' 2>&1"),
              0)
        << readAll(out);
    const std::string walked = readAll(out);
    fs::remove(out);
    for (const char* needed : {"src/app/CMakeFiles/triada.dir", "tools/prefs_tool/CMakeFiles/triada-prefs.dir",
                               "server/CMakeFiles/triada-server.dir", "triada_icon"})
        EXPECT_NE(walked.find(needed), std::string::npos) << needed;
    // The dry run prints paths of what it would build, so one test or benchmark folder among them
    // is enough to fail.
    for (const char* extra : {"tests/", "bench/", "_tests.dir", "_bench.dir"})
        EXPECT_EQ(walked.find(extra), std::string::npos) << extra;
}

// The package script as an ordinary user (`nobody`) with a package missing, given a PATH of its own.
struct DepsRun {
    int code;
    std::string output, sudoArgs;
};
// Builds a folder that serves as the script's whole PATH, holding links to a few tools, so sudo
// exists for the script only when withSudo puts it there. Returns the exit code, the output and
// what sudo was asked to do.
DepsRun installDepsAsUser(bool withSudo) {
    fs::path dir = fs::temp_directory_path() / ("triada-deps-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    for (const char* tool : {"bash", "dpkg-query", "grep", "id", "env", "cat", "dirname"})
        fs::create_symlink("/usr/bin/" + std::string(tool), dir / "bin" / tool);
    if (withSudo) {
        std::ofstream(dir / "bin/sudo") << "#!/bin/bash\necho \"$*\" >>" << (dir / "sudo.txt").string() << "\n";
        fs::permissions(dir / "bin/sudo", fs::perms::all);
    }
    fs::permissions(dir, fs::perms::all);
    // Only root has to step down to an ordinary user; anyone else already is one.
    std::string user = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    std::string cmd = user + "env -i PATH=" + (dir / "bin").string() +
                      " TRIADA_DEPS_EXTRA=triada-no-such-package bash " + TRIADA_SOURCE_DIR +
                      "/scripts/install-deps.sh >" + (dir / "out.txt").string() + " 2>&1";
    // Values in braces are evaluated from left to right, so the command has ended before its files
    // are read.
    DepsRun r{shell(cmd), readAll(dir / "out.txt"), readAll(dir / "sudo.txt")};
    fs::remove_all(dir);
    return r;
}

TEST(InstallDepsScript, WithoutSudoItSaysToRunItOnceAsRoot) {
    DepsRun r = installDepsAsUser(false);
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("triada-no-such-package"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("as root"), std::string::npos) << r.output;
    // This text would mean that the script called a tool outside the linked ones.
    EXPECT_EQ(r.output.find("command not found"), std::string::npos) << r.output;
}

TEST(InstallDepsScript, SudoIsGivenTheNoninteractiveFrontEnd) {
    DepsRun r = installDepsAsUser(true);
    EXPECT_EQ(r.code, 0) << r.output;
    // The variable is part of sudo's own arguments because sudo can drop variables set in the
    // caller's environment.
    EXPECT_NE(r.sudoArgs.find("DEBIAN_FRONTEND=noninteractive apt-get install"), std::string::npos) << r.sudoArgs;
    EXPECT_NE(r.sudoArgs.find("DEBIAN_FRONTEND=noninteractive apt-get update"), std::string::npos) << r.sudoArgs;
}

} // namespace
