#pragma once

#include "server/RoomDirectory.h"
#include "server/directory/RedisDirectory.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace triada::server {

// The room directory spoken to on a thread of its own, so a Redis that is slow, gone or
// blackholed never holds up the room loop: claims, releases and searches queue up in order,
// answers come back through `deliver` on the loop's thread, heartbeats go out with the seats the
// loop last handed over, and the fleet's figures are those of the last heartbeat.
class DirectoryWorker : public RoomDirectory {
public:
    explicit DirectoryWorker(std::unique_ptr<RedisDirectory> directory);
    ~DirectoryWorker() override;
    DirectoryWorker(const DirectoryWorker&) = delete;
    DirectoryWorker& operator=(const DirectoryWorker&) = delete;

    void claim(const std::string& name, Claimed done) override;
    void release(const std::string& name) override;
    void findOpen(Found done) override;

    // This server's rooms for the next heartbeat, which goes out at once.
    void heartbeat(std::vector<RoomSeats> seats, int players);
    // Runs the claims' answers that came back since the last call, on the caller's thread.
    void deliver(double now);
    // Finishes what is queued, stops the thread and takes this server out of the directory.
    void withdraw(const std::vector<RoomSeats>& rooms);

    FleetTotals fleet() const;
    bool reachable() const { return reachable_.load(std::memory_order_relaxed); }
    const RedisDirectory& directory() const { return *directory_; }

private:
    // What the loop hears back, run by `deliver` with the loop's time.
    using Answer = std::function<void(double now)>;
    // Runs on the worker's thread; returns the answer, if any.
    using Job = std::function<Answer(RedisDirectory&)>;
    void queue(Job job);
    void work();
    void stop();

    std::unique_ptr<RedisDirectory> directory_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::deque<Job> jobs_;
    std::vector<Answer> answers_;
    bool beatDue_ = false;
    std::vector<RoomSeats> seats_;
    int players_ = 0;
    FleetTotals fleet_;
    std::atomic<bool> reachable_{false};
    std::thread thread_;
};

} // namespace triada::server
