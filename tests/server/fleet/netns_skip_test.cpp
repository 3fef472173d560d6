// The namespace fault test skips with its real cause: for an ordinary user that is the missing
// root, not a tool that only seems missing because /usr/sbin is not on the user's PATH.

#include "server/fleet/NetnsWire.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// What unavailable() says in a child process running as the user `nobody` with a user's PATH.
std::string unavailableAsAnOrdinaryUser() {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        setenv("PATH", "/usr/local/bin:/usr/bin:/bin", 1);
        std::string why = triada::test::NetnsWire::unavailable();
        ssize_t ignored = write(fds[1], why.data(), why.size());
        (void)ignored;
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

TEST(NetnsSkip, AnOrdinaryUserIsToldTheTestNeedsRoot) {
    std::string why = unavailableAsAnOrdinaryUser();
    EXPECT_NE(why.find("needs root"), std::string::npos) << why;
    EXPECT_EQ(why.find("is not installed"), std::string::npos) << why;
}

} // namespace
