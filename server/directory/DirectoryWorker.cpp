/*
 * Keeps slow directory calls off the caller's thread by running them on one worker thread.
 * Requests go into a queue, the worker runs them in order, and their results come back as closures
 * that wait until deliver() runs them on its caller's thread. Heartbeats bypass the queue through
 * a single slot. One mutex guards what both sides touch, and it is released during directory
 * calls.
 */
#include "server/directory/DirectoryWorker.h"

namespace triada::server {

DirectoryWorker::DirectoryWorker(std::unique_ptr<RedisDirectory> directory)
    : directory_(std::move(directory)), thread_([this] { work(); }) {}

DirectoryWorker::~DirectoryWorker() {
    stop();
}

void DirectoryWorker::queue(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void DirectoryWorker::claim(const std::string& name, Claimed done) {
    queue([name, done = std::move(done)](RedisDirectory& d) -> Answer {
        std::string why;
        bool taken = d.claim(name, why);
        // Holds the results by value, since it runs later, after the job is gone.
        return [done, taken, why](double now) { done(taken, why, now); };
    });
}

void DirectoryWorker::release(const std::string& name) {
    queue([name](RedisDirectory& d) -> Answer {
        d.release(name);
        // An empty answer: work() does not queue it.
        return {};
    });
}

void DirectoryWorker::findOpen(Found done) {
    queue([done = std::move(done)](RedisDirectory& d) -> Answer {
        std::optional<RemoteRoom> room = d.openElsewhere();
        return [done, room](double now) { done(room, now); };
    });
}

void DirectoryWorker::heartbeat(std::vector<RoomSeats> seats, int players) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Overwrites a beat not yet sent, so the directory gets the newest seats instead of a
        // backlog.
        seats_ = std::move(seats);
        players_ = players;
        beatDue_ = true;
    }
    wake_.notify_one();
}

void DirectoryWorker::deliver(double now) {
    std::vector<Answer> answers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapped out so callbacks run without the lock; one that calls claim() would otherwise
        // deadlock.
        answers.swap(answers_);
    }
    for (Answer& a : answers) a(now);
}

FleetTotals DirectoryWorker::fleet() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fleet_;
}

void DirectoryWorker::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || beatDue_ || !jobs_.empty(); });
        // Jobs go ahead of a due heartbeat, which waits until the queue is empty.
        if (!jobs_.empty()) {
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            Answer a = job(*directory_);
            reachable_ = directory_->reachable();
            lock.lock();
            if (a) answers_.push_back(std::move(a));
            continue;
        }
        if (beatDue_) {
            std::vector<RoomSeats> seats = seats_;
            int players = players_;
            beatDue_ = false;
            lock.unlock();
            directory_->heartbeat(seats, players);
            FleetTotals totals = directory_->fleet();
            reachable_ = directory_->reachable();
            lock.lock();
            fleet_ = totals;
            continue;
        }
        // Reached with no job and no beat pending, so work queued before the stop is still carried
        // out.
        if (stop_) return;
    }
}

void DirectoryWorker::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    // Lets stop() run twice, as when withdraw() is followed by the destructor.
    if (thread_.joinable()) thread_.join();
}

void DirectoryWorker::withdraw(const std::vector<RoomSeats>& rooms) {
    // The worker must have ended before this thread uses `directory_`; a heartbeat after the
    // withdrawal would list the server again.
    stop();
    directory_->withdraw(rooms);
}

} // namespace triada::server
