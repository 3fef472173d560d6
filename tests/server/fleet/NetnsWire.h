#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace triada::test {

// A bad network made of real kernel pieces: a server namespace and two client namespaces, each
// with a tap device on its own vde_switch. Each client's switch reaches the server's through a
// wirefilter that delays every frame by `delay` ± `jitter` ms each way (frames may overtake each
// other); nftables in the client namespaces drops `lossPercent` of UDP datagrams each way and cuts
// a client off entirely on demand. Everything made is removed again in the destructor.
// Each wire has names, a folder and a subnet of its own, so runs at the same moment (in this
// process or in another, whose process id may be the same in its own process namespace) never
// share or remove each other's pieces.
class NetnsWire {
public:

    // Why this machine cannot build the wire, or empty when it can.
    static std::string unavailable() {
        // Checked first: an ordinary user's PATH lacks /usr/sbin, so the tools would seem missing.
        if (geteuid() != 0) return "it needs root (namespaces, tap devices and nftables); run the tests as root";
        for (const char* tool : {"ip", "nft", "vde_switch", "wirefilter"})
            if (!onPath(tool)) return std::string("`") + tool + "` is not installed (iproute2, nftables, vde2)";
        std::string probe = "triada-probe-" + std::to_string(getpid());
        if (!run("ip netns add " + probe)) return "`ip netns add` is not allowed here (needs root or CAP_NET_ADMIN)";
        bool nft = run("ip netns exec " + probe + " nft add table inet probe");
        bool tap = run("ip netns exec " + probe + " ip tuntap add dev probe0 mode tap");
        run("ip netns del " + probe);
        if (!nft) return "nftables does not work inside a network namespace here";
        if (!tap) return "tap devices cannot be made here (no /dev/net/tun)";
        return {};
    }

    NetnsWire(int delayMs, int jitterMs, int lossPercent) {
        std::random_device random;
        // A folder made anew (never one that exists) claims the tag.
        for (int attempt = 0; tag_.empty(); ++attempt) {
            std::string tag = std::to_string(getpid()) + "-" + std::to_string(random() % 1000000);
            std::filesystem::path dir = std::filesystem::temp_directory_path() / ("triada-netns-" + tag);
            if (std::filesystem::create_directory(dir)) tag_ = tag, dir_ = dir;
            else if (attempt == 50) throw std::runtime_error("no free folder for the wire in /tmp");
        }
        subnet_ = "10.201." + std::to_string(1 + random() % 254) + ".";
        try {
            up(delayMs, jitterMs, lossPercent);
        } catch (...) {
            down();
            throw;
        }
    }
    ~NetnsWire() { down(); }
    NetnsWire(const NetnsWire&) = delete;
    NetnsWire& operator=(const NetnsWire&) = delete;

    std::string serverAddress() const { return subnet_ + "1"; }
    std::string serverNs() const { return "triada-s-" + tag_; }
    std::string clientNs(int i) const { return "triada-c" + std::to_string(i) + "-" + tag_; }

    // Nothing in or out of client `i` while on.
    void cut(int i, bool on) {
        std::string nft = "ip netns exec " + clientNs(i) + " nft ";
        if (on) {
            must(nft + "add table inet cut");
            must(nft + "'add chain inet cut in { type filter hook input priority -10; policy drop; }'");
            must(nft + "'add chain inet cut out { type filter hook output priority -10; policy drop; }'");
        } else {
            must(nft + "delete table inet cut");
        }
    }

    static bool run(const std::string& command) {
        return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
    }

private:
    static bool onPath(const std::string& tool) {
        return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
    }
    static void must(const std::string& command) {
        if (!run(command)) throw std::runtime_error("network setup failed: " + command);
    }
    std::string sock(const std::string& name) const { return (dir_ / name).string(); }

    // A namespace with its loopback up and a tap device `tap0` with `address`, on a switch of its own.
    void node(const std::string& ns, const std::string& sw, const std::string& address) {
        must("ip netns add " + ns);
        namespaces_.push_back(ns);
        must("ip netns exec " + ns + " ip link set lo up");
        must("ip netns exec " + ns + " vde_switch -d -t tap0 -s " + sock(sw + ".ctl") + " -p " + sock(sw + ".pid"));
        pidFiles_.push_back(sock(sw + ".pid"));
        waitFor(sock(sw + ".pid"));
        must("ip netns exec " + ns + " ip addr add " + address + "/24 dev tap0");
        must("ip netns exec " + ns + " ip link set tap0 up");
    }

    void up(int delayMs, int jitterMs, int lossPercent) {
        node(serverNs(), "server", serverAddress());
        for (int i : {0, 1}) {
            std::string sw = "client" + std::to_string(i);
            node(clientNs(i), sw, subnet_ + std::to_string(2 + i));
            // -N: no first-in first-out, so jittered frames overtake each other as on a real path.
            must("wirefilter --daemon -N --pidfile " + sock(sw + "-wire.pid") + " -v " + sock(sw + ".ctl") + ":" +
                 sock("server.ctl") + " -d " + std::to_string(delayMs) + "+" + std::to_string(jitterMs));
            pidFiles_.push_back(sock(sw + "-wire.pid"));
            waitFor(sock(sw + "-wire.pid"));
            std::string nft = "ip netns exec " + clientNs(i) + " nft ";
            std::string drop = " meta l4proto udp numgen random mod 100 '<' " + std::to_string(lossPercent) + " drop";
            must(nft + "add table inet loss");
            must(nft + "'add chain inet loss in { type filter hook input priority 0; }'");
            must(nft + "'add chain inet loss out { type filter hook output priority 0; }'");
            must(nft + "add rule inet loss in" + drop);
            must(nft + "add rule inet loss out" + drop);
        }
    }

    void down() {
        std::vector<pid_t> stopping;
        for (const std::string& f : pidFiles_) {
            std::ifstream in(f);
            pid_t pid = 0;
            if (in >> pid && pid > 0 && ::kill(pid, SIGTERM) == 0) stopping.push_back(pid);
        }
        pidFiles_.clear();
        // The switches hold the tap devices; the namespaces go only once they have let go.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        for (pid_t pid : stopping)
            while (alive(pid) && std::chrono::steady_clock::now() < end) usleep(10000);
        for (const std::string& ns : namespaces_) run("ip netns del " + ns);
        namespaces_.clear();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Daemons are not our children, so one that has exited may linger as a zombie until reaped.
    static bool alive(pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string pidField, name, state;
        return stat >> pidField >> name >> state && state != "Z" && state != "X";
    }

    static void waitFor(const std::string& file) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!std::filesystem::exists(file) || std::filesystem::file_size(file) == 0) {
            if (std::chrono::steady_clock::now() > end) throw std::runtime_error("did not start: " + file);
            usleep(10000);
        }
    }

    std::string tag_;
    std::filesystem::path dir_;
    std::string subnet_;   // "10.201.N.", N picked for this wire
    std::vector<std::string> namespaces_;
    std::vector<std::string> pidFiles_;
};

// A program run inside a namespace with a pipe to its stdin and one from its stdout, read a line
// at a time; every line read is kept.
class NsProcess {
public:
    NsProcess(const std::string& ns, const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(in[0]), close(in[1]), close(out[0]), close(out[1]);
            std::vector<std::string> all{"ip", "netns", "exec", ns};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp("ip", argv.data());
            _exit(127);
        }
        close(in[0]), close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    ~NsProcess() {
        close(toChild_);
        close(fromChild_);
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    NsProcess(const NsProcess&) = delete;
    NsProcess& operator=(const NsProcess&) = delete;

    void send(const std::string& line) {
        std::string l = line + "\n";
        if (write(toChild_, l.data(), l.size()) != static_cast<ssize_t>(l.size()))
            throw std::runtime_error("client is gone");
    }
    // Reads until a line starting with `prefix` arrives and returns it; empty after `seconds`.
    std::string expect(const std::string& prefix, double seconds) {
        for (size_t i = checked_; i < lines_.size(); ++i)
            if (lines_[i].rfind(prefix, 0) == 0) return checked_ = i + 1, lines_[i];
        checked_ = lines_.size();
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            size_t before = lines_.size();
            readFor(0.01);
            for (size_t i = before; i < lines_.size(); ++i)
                if (lines_[i].rfind(prefix, 0) == 0) return checked_ = i + 1, lines_[i];
            checked_ = lines_.size();
        }
        return {};
    }
    // Reads whatever arrives for `seconds`.
    void readFor(double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        do {
            pollfd p{fromChild_, POLLIN, 0};
            if (poll(&p, 1, 5) <= 0) continue;
            char buf[4096];
            ssize_t n = read(fromChild_, buf, sizeof buf);
            if (n <= 0) return;
            pending_.append(buf, static_cast<size_t>(n));
            for (size_t nl; (nl = pending_.find('\n')) != std::string::npos; pending_.erase(0, nl + 1))
                lines_.push_back(pending_.substr(0, nl));
        } while (std::chrono::steady_clock::now() < end);
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    pid_t pid_ = -1;
    int toChild_ = -1, fromChild_ = -1;
    std::string pending_;
    std::vector<std::string> lines_;
    size_t checked_ = 0;
};

} // namespace triada::test
