#pragma once

#include "arena/FreePort.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <netinet/in.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace triada::test {

inline int freeTcpPort() {
    return freePort(SOCK_STREAM);
}

// Polls `done` until it holds; false after `seconds`.
inline bool waitFor(const std::function<bool()>& done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

// A program started for a test and stopped (SIGTERM, or `kill` to make it die at once) when
// the test is done with it.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start " + program);
    }
    ~ChildProcess() { stop(SIGTERM); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void stop(int signal) {
        if (pid_ <= 0) return;
        ::kill(pid_, signal);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    bool running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
};

// A Redis of the test's own: loopback only, in a fresh folder, nothing written to disk.
class RedisProcess {
public:
    RedisProcess()
        : port_(freeTcpPort()),
          dir_(std::filesystem::temp_directory_path() / ("triada-redis-" + std::to_string(getpid()) + "-" +
                                                         std::to_string(port_))) {
        std::filesystem::create_directories(dir_);
        process_ = std::make_unique<ChildProcess>(
            "/usr/bin/redis-server",
            std::vector<std::string>{"--port", std::to_string(port_), "--bind", "127.0.0.1", "--save", "",
                                     "--appendonly", "no", "--dir", dir_.string(), "--loglevel", "warning"});
    }
    ~RedisProcess() {
        freeze(false);
        process_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    uint16_t port() const { return static_cast<uint16_t>(port_); }
    // A frozen Redis keeps its connections and accepts new ones but answers nothing, as one
    // behind a blackhole or stuck in a long command would.
    void freeze(bool on) { ::kill(process_->pid(), on ? SIGSTOP : SIGCONT); }
    std::string url() const { return "redis://127.0.0.1:" + std::to_string(port_); }

private:
    int port_;
    std::filesystem::path dir_;
    std::unique_ptr<ChildProcess> process_;
};

} // namespace triada::test
