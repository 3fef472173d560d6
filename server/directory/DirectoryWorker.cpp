#include "server/directory/DirectoryWorker.h"

namespace triada::server {

DirectoryWorker::DirectoryWorker(std::unique_ptr<RedisDirectory> directory)
    : directory_(std::move(directory)), thread_([this] { work(); }) {}

DirectoryWorker::~DirectoryWorker() {
    stop();
}

void DirectoryWorker::claim(const std::string& name, Claimed done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({name, std::move(done)});
    }
    wake_.notify_one();
}

void DirectoryWorker::release(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({name, {}});
    }
    wake_.notify_one();
}

std::optional<RemoteRoom> DirectoryWorker::openElsewhere() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (elsewhere_.empty()) return std::nullopt;
    return elsewhere_[std::uniform_int_distribution<size_t>(0, elsewhere_.size() - 1)(pick_)];
}

void DirectoryWorker::heartbeat(std::vector<RoomSeats> seats, int players) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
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
        answers.swap(answers_);
    }
    for (Answer& a : answers) a.done(a.taken, a.why, now);
}

FleetTotals DirectoryWorker::fleet() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fleet_;
}

void DirectoryWorker::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || beatDue_ || !jobs_.empty(); });
        if (!jobs_.empty()) {
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            Answer a{std::move(job.done)};
            if (a.done) a.taken = directory_->claim(job.name, a.why);
            else directory_->release(job.name);
            reachable_ = directory_->reachable();
            lock.lock();
            if (a.done) answers_.push_back(std::move(a));
            continue;
        }
        if (beatDue_) {
            std::vector<RoomSeats> seats = seats_;
            int players = players_;
            beatDue_ = false;
            lock.unlock();
            directory_->heartbeat(seats, players);
            std::vector<RemoteRoom> elsewhere = directory_->openRooms();
            FleetTotals totals = directory_->fleet();
            reachable_ = directory_->reachable();
            lock.lock();
            elsewhere_ = std::move(elsewhere);
            fleet_ = totals;
            continue;
        }
        if (stop_) return;
    }
}

void DirectoryWorker::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void DirectoryWorker::withdraw(const std::vector<RoomSeats>& rooms) {
    stop();
    directory_->withdraw(rooms);
}

} // namespace triada::server
