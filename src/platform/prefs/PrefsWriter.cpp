#include "platform/prefs/PrefsWriter.h"

#include <iostream>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace triada {

PrefsWriter::PrefsWriter(std::unique_ptr<PrefsDatabase> db) : db_(std::move(db)) {
    if (kOwnThread) thread_ = std::thread([this] { run(); });
}

PrefsWriter::~PrefsWriter() {
    stop(std::chrono::seconds(2));
}

void PrefsWriter::submit(PrefBatch batch) {
    if (!kOwnThread) {
        writeOnCaller(std::move(batch));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(batch));
    }
    wake_.notify_one();
}

bool PrefsWriter::waitUntilWritten(std::chrono::milliseconds timeout) {
    if (!kOwnThread) {
        if (holding_) writeOnCaller(PrefBatch{});
        return !holding_;
    }
    std::unique_lock lock(mutex_);
    return written_.wait_for(lock, timeout, [&] { return queue_.empty() && !busy_; }) && !failing_.load();
}

std::string PrefsWriter::lastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

PrefsDatabase::Cause PrefsWriter::lastCause() const {
    std::lock_guard lock(mutex_);
    return lastCause_;
}

bool PrefsWriter::stop(std::chrono::milliseconds deadline) {
    if (!kOwnThread) {
        if (!db_) return !unwritten_;
        if (holding_) writeOnCaller(PrefBatch{});
        unwritten_ = holding_;
        checkpoint(true);
        db_.reset();
        return !unwritten_;
    }
    if (!thread_.joinable()) return !unwritten_;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        giveUpAt_ = std::chrono::steady_clock::now() + deadline;
    }
    wake_.notify_one();
    thread_.join();
    db_.reset();
    return !unwritten_;
}

bool PrefsWriter::writeOnce(PrefBatch& batch) {
    try {
        db_->apply(batch);
    } catch (const std::exception& e) {
        auto* failed = dynamic_cast<const PrefsDatabase::WriteFailed*>(&e);
        std::lock_guard lock(mutex_);
        if (!failing_.load()) std::cerr << e.what() << "; the changes are kept and retried\n";
        lastError_ = e.what();
        lastCause_ = failed ? failed->cause : PrefsDatabase::Cause::Other;
        failing_ = true;
        return false;
    }
    if (failing_.load()) {
        std::lock_guard lock(mutex_);
        lastCause_ = PrefsDatabase::Cause::Other;
    }
    failing_ = false;
    ++commits_;
    if (commits_ % kCommitsPerCheckpoint == 0) checkpoint(false);
    return true;
}

void PrefsWriter::checkpoint(bool truncate) {
    try {
        db_->checkpoint(truncate);
        ++checkpoints_;
    } catch (const std::exception& e) {
        // The log keeps the data safe; the next checkpoint tries again.
        std::lock_guard lock(mutex_);
        lastError_ = e.what();
    }
}

namespace {
// The writer only has to keep up with four commits a second; on a machine with one core it
// must not take the core from a frame being drawn. At the lowest priority its wake-ups do not
// preempt the game thread: it runs when that sleeps between frames, yet still gets a share of
// a busy core, so an unpaced game's saves do not starve.
void yieldToTheGame() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
}
} // namespace

void PrefsWriter::writeOnCaller(PrefBatch batch) {
    // A batch that failed before is written together with the new one, as the thread would.
    if (holding_) {
        held_.absorb(std::move(batch));
    } else {
        held_ = std::move(batch);
        holding_ = true;
    }
    if (writeOnce(held_)) {
        held_ = PrefBatch{};
        holding_ = false;
    }
}

void PrefsWriter::run() {
    yieldToTheGame();
    PrefBatch work;
    bool holding = false; // a batch that failed and waits for a retry
    for (;;) {
        std::deque<PrefBatch> taken;
        bool stopping;
        {
            std::unique_lock lock(mutex_);
            // A held batch is retried after a pause, or at once when newer changes arrive.
            if (holding)
                wake_.wait_for(lock, kRetryDelay, [&] { return !queue_.empty(); });
            else
                wake_.wait(lock, [&] { return !queue_.empty() || stopping_; });
            stopping = stopping_;
            if (stopping && holding && std::chrono::steady_clock::now() >= giveUpAt_) {
                unwritten_ = true;
                std::cerr << "preferences store " << db_->path()
                          << ": giving up on unsaved changes: " << lastError_ << "\n";
                busy_ = false;
                queue_.clear();
                written_.notify_all();
                break;
            }
            if (!holding && queue_.empty() && stopping) break;
            taken.swap(queue_);
            busy_ = true;
        }
        for (PrefBatch& batch : taken) {
            if (!holding) {
                work = std::move(batch);
                holding = true;
            } else {
                work.absorb(std::move(batch));
            }
        }
        if (holding && writeOnce(work)) {
            holding = false;
            work = PrefBatch{};
        }
        {
            std::lock_guard lock(mutex_);
            busy_ = holding;
            if (queue_.empty() && !holding) written_.notify_all();
        }
    }
    checkpoint(true);
    std::lock_guard lock(mutex_);
    busy_ = false;
    written_.notify_all();
}

} // namespace triada
