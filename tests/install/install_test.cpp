/*
 * Installs the build into a temporary prefix, checks that the expected files arrived, then runs
 * the installed game headless from an unrelated folder and reads the state it dumps. Commands go
 * through shell(), and their redirected output is read back with readAll() for checks and failure
 * messages. The steps build on one another, and the last run needs a scene deleted first.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives the exit code, or -1 when there was no normal exit, which matches none of the codes
// expected here.
int shell(const std::string& cmd) {
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that can't be opened yields an empty string, not an error.
std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `cmake --install` into a fresh prefix, then the installed game run from another folder with
// no hint of where the build or the sources are.
TEST(InstallTest, TheInstalledGameRunsFromAnyFolderOnItsInstalledAssets) {
    // The process id keeps simultaneous runs apart, and the removal below clears what an earlier
    // run with the same id left.
    fs::path root = fs::temp_directory_path() / ("triada-install-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::path prefix = root / "prefix", elsewhere = root / "elsewhere";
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

    // Unsets the two variables so that the caller's environment can't redirect the game, and picks
    // SDL's dummy audio driver so no sound device is needed. The relative file names land in
    // `elsewhere`.
    std::string run = "cd '" + elsewhere.string() + "' && env -u TRIADA_ASSETS -u TRIADA_PREFS SDL_AUDIODRIVER=dummy '" +
                      (prefix / "bin/triada").string() + "' --headless --frames 10 --prefs p.db --dump d.json";
    ASSERT_EQ(shell(run + " 2>err.txt"), 0) << readAll(elsewhere / "err.txt");
    nlohmann::json dump = nlohmann::json::parse(readAll(elsewhere / "d.json"));
    EXPECT_EQ(dump["scene"], "Start");
    EXPECT_EQ(dump["frames"], 10);

    // The installed copy is the one read: without its start scene the game stops naming it.
    fs::remove(prefix / "share/triada/assets/scenes/Start.json");
    EXPECT_EQ(shell(run + " 2>err2.txt"), 2);
    EXPECT_NE(readAll(elsewhere / "err2.txt").find((prefix / "share/triada/assets").string()), std::string::npos)
        << readAll(elsewhere / "err2.txt");
    // A failed ASSERT returns before this point and leaves the folder in place.
    fs::remove_all(root);
}

} // namespace
