#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace triada::server {

// What went through the transport, counted on the server's thread and read from the metrics
// endpoint's thread (hence atomics, relaxed: each counter stands alone).
class TrafficMeter {
public:
    // Upper bounds of the relay delay buckets, in seconds: from a state's arrival to the flush
    // that sends it on.
    static constexpr std::array<double, 10> kDelayBounds = {0.0001, 0.00025, 0.0005, 0.001, 0.0025,
                                                           0.005,  0.01,    0.025,  0.05,  0.1};

    void received(size_t bytes) {
        messagesIn_.fetch_add(1, std::memory_order_relaxed);
        bytesIn_.fetch_add(bytes, std::memory_order_relaxed);
    }
    void sent(size_t bytes) {
        messagesOut_.fetch_add(1, std::memory_order_relaxed);
        bytesOut_.fetch_add(bytes, std::memory_order_relaxed);
    }
    void relayed(double seconds) {
        size_t i = 0;
        while (i < kDelayBounds.size() && seconds > kDelayBounds[i]) ++i;
        buckets_[i].fetch_add(1, std::memory_order_relaxed);
        // Kept in microseconds so the sum stays an integer counter.
        delayMicros_.fetch_add(static_cast<uint64_t>(seconds * 1e6), std::memory_order_relaxed);
    }

    uint64_t messagesIn() const { return messagesIn_.load(std::memory_order_relaxed); }
    uint64_t bytesIn() const { return bytesIn_.load(std::memory_order_relaxed); }
    uint64_t messagesOut() const { return messagesOut_.load(std::memory_order_relaxed); }
    uint64_t bytesOut() const { return bytesOut_.load(std::memory_order_relaxed); }
    // Count in bucket `i` alone; the last bucket holds what is above every bound.
    uint64_t bucket(size_t i) const { return buckets_[i].load(std::memory_order_relaxed); }
    double delaySum() const { return static_cast<double>(delayMicros_.load(std::memory_order_relaxed)) * 1e-6; }

private:
    std::atomic<uint64_t> messagesIn_{0}, bytesIn_{0}, messagesOut_{0}, bytesOut_{0}, delayMicros_{0};
    std::array<std::atomic<uint64_t>, kDelayBounds.size() + 1> buckets_{};
};

} // namespace triada::server
