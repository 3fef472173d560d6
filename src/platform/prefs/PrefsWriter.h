#pragma once

#include "platform/prefs/PrefBatch.h"
#include "platform/prefs/PrefsDatabase.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace triada {

// The one thread that touches the store file. Batches are applied in the order they were
// submitted; when the thread falls behind, the queued batches are folded into one
// transaction, which still lands the file on the end state of the latest frame. A batch
// that fails to write is kept and retried. Where there are no threads (a browser page),
// each batch is written at once on the caller's thread, a failed one again with the next.
class PrefsWriter {
public:
    explicit PrefsWriter(std::unique_ptr<PrefsDatabase> db);
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    // Never waits for the disk: the lock only guards the queue.
    void submit(PrefBatch batch);
    // True once every submitted batch is on disk; false when the timeout ran out first.
    bool waitUntilWritten(std::chrono::milliseconds timeout);
    // Writes what is queued, retrying failures until the deadline, then ends the thread and
    // closes the file. Returns false when something could not be written.
    bool stop(std::chrono::milliseconds deadline);

    std::uint64_t commitCount() const { return commits_.load(); }
    std::uint64_t checkpointCount() const { return checkpoints_.load(); }
    std::string lastError() const;
    // Why the latest write failed (Other once one succeeded again).
    PrefsDatabase::Cause lastCause() const;
    bool failing() const { return failing_.load(); }

    static constexpr std::chrono::milliseconds kRetryDelay{250};
    // Often enough that each checkpoint copies only a few pages: a short slice of the core.
    static constexpr std::uint64_t kCommitsPerCheckpoint = 8;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool kOwnThread = false;
#else
    static constexpr bool kOwnThread = true;
#endif

private:
    void run();
    bool writeOnce(PrefBatch& batch);
    void checkpoint(bool truncate);
    void writeOnCaller(PrefBatch batch);

    std::unique_ptr<PrefsDatabase> db_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<PrefBatch> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point giveUpAt_;
    std::string lastError_;
    PrefsDatabase::Cause lastCause_ = PrefsDatabase::Cause::Other;
    bool unwritten_ = false;
    std::atomic<std::uint64_t> commits_{0};
    std::atomic<std::uint64_t> checkpoints_{0};
    std::atomic<bool> failing_{false};
    PrefBatch held_; // without a thread: the batch that failed and waits for the next write
    bool holding_ = false;
    std::thread thread_;
};

} // namespace triada
