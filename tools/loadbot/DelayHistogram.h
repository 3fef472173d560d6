#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace triada::loadbot {

// Relay delays in 0.1 ms steps up to 500 ms (and one bucket above), filled by one thread and
// read by the progress line from another.
class DelayHistogram {
public:
    static constexpr double kStep = 0.0001;
    static constexpr size_t kBuckets = 5001;

    void add(double seconds) {
        size_t i = seconds <= 0 ? 0 : static_cast<size_t>(seconds / kStep);
        counts_[i < kBuckets ? i : kBuckets - 1].fetch_add(1, std::memory_order_relaxed);
    }

    struct Counts {
        std::array<uint64_t, kBuckets> n{};
        uint64_t total() const {
            uint64_t t = 0;
            for (uint64_t c : n) t += c;
            return t;
        }
        // The delay below which the fraction `q` of the counted states arrived, in seconds.
        double quantile(double q) const {
            uint64_t all = total(), seen = 0;
            if (all == 0) return 0;
            for (size_t i = 0; i < kBuckets; ++i) {
                seen += n[i];
                if (static_cast<double>(seen) >= q * static_cast<double>(all)) return (static_cast<double>(i) + 1) * kStep;
            }
            return kBuckets * kStep;
        }
        Counts& operator+=(const Counts& o) {
            for (size_t i = 0; i < kBuckets; ++i) n[i] += o.n[i];
            return *this;
        }
        Counts operator-(const Counts& o) const {
            Counts d;
            for (size_t i = 0; i < kBuckets; ++i) d.n[i] = n[i] - o.n[i];
            return d;
        }
    };
    Counts read() const {
        Counts c;
        for (size_t i = 0; i < kBuckets; ++i) c.n[i] = counts_[i].load(std::memory_order_relaxed);
        return c;
    }

private:
    std::array<std::atomic<uint64_t>, kBuckets> counts_{};
};

} // namespace triada::loadbot
